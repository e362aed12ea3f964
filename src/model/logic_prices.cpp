#include "model/logic.h"

#include "common/helpers.h"
#include "common/saturating_cast.h"
#include "model/live.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace velmora {

namespace {

using disaster_desc = world_save_data::disaster_desc;

constexpr double no_limit = std::numeric_limits<double>::infinity();
constexpr double first_power_crystal_price = 1e33;
constexpr std::array<double, common_save_data::world_count> power_crystal_price_growth{991, 802, 119};

int count_affordable(const std::vector<logic::villain>& villains, bool disaster_desc::* is_hired, double funds)
{
    const auto& records = live::world().disasters;
    return static_cast<int>(std::ranges::count_if(villains,
        [&](const auto& villain) { return villain.price <= funds && !(records.at(villain.disaster_id).*is_hired); }));
}

} // namespace

int logic::get_levels_count_for_cost_calculating(int index) const
{
    const double level = live::disaster(index).level;
    return std::max(0, saturating_cast<int>(level - get_accumulated_additional_energy_levels_from_de_upgrades(index)));
}

int logic::get_accumulated_additional_energy_levels_from_de_upgrades(int index) const
{
    return saturating_cast<int>(bought_upgrade_effects().free_levels(index));
}

void logic::update_cost(int index)
{
    auto& record = live::disaster(index);
    const int exponent = std::max(0, get_levels_count_for_cost_calculating(index) - 1);
    record.cost = helpers::clamp_big_number(
        record.get_initial_cost(live::common().world_index) * std::pow(record.coefficient, exponent));
}

double logic::get_price_of_upgrade(double coefficient, double base_price, int index, int num_upgrades) const
{
    const double next_price = std::pow(coefficient, get_levels_count_for_cost_calculating(index)) * base_price;
    return helpers::clamp_big_number(next_price * (std::pow(coefficient, num_upgrades) - 1) / (coefficient - 1));
}

double logic::get_max_upgrades_available(double coefficient, double base_price, int index) const
{
    const double next_price = std::pow(coefficient, get_levels_count_for_cost_calculating(index)) * base_price;
    const double energy = live::world().energy;
    const double growth = helpers::clamp_big_number((coefficient - 1) * energy / next_price + 1);
    const double count = std::floor(std::log(growth) / std::log(coefficient));
    // A damaged save may hold a coefficient below 1, for which there is no count: that must not read as the largest.
    return std::isnan(count) ? 0 : helpers::clamp_big_number(count);
}

double logic::get_price_of_levels(int index, int num_upgrades) const
{
    const auto& record = live::disaster(index);
    return get_price_of_upgrade(
        record.coefficient, record.get_initial_cost(live::common().world_index), index, num_upgrades);
}

double logic::get_price_of_power_crystals_to_create(std::int64_t power_crystals) const
{
    // The universes of timed events have no price, so nothing can be created in them.
    const int world_index = live::common().world_index;
    if (world_index < 0 || world_index >= std::ssize(power_crystal_price_growth))
        return no_limit;
    const double growth = power_crystal_price_growth[world_index];
    // A damaged save may hold a negative count, which must not make crystals cheaper than the first.
    const auto created = std::max<std::int64_t>(0, live::world().power_crystals_created);
    const double total = static_cast<double>(power_crystals) + static_cast<double>(created);
    return first_power_crystal_price * std::pow(growth, std::max(0.0, total - 1));
}

int logic::get_num_energy_upgrades_available() const
{
    return bought_upgrade_effects().count_affordable(false, live::world().energy, no_limit);
}

int logic::get_num_dark_energy_upgrades_available() const
{
    return get_num_dark_energy_upgrades_available(no_limit);
}

int logic::get_num_dark_energy_upgrades_available(double less_then_price) const
{
    return bought_upgrade_effects().count_affordable(true, live::world().dark_energy, less_then_price);
}

bool logic::has_upgrades_available(bool show_dark_energy_as_well) const
{
    return get_num_energy_upgrades_available() > 0
        || (show_dark_energy_as_well && get_num_dark_energy_upgrades_available() > 0);
}

int logic::get_num_energy_managers_available() const
{
    const double energy = live::world().energy;
    return count_affordable(m_villains, &disaster_desc::has_manager, energy)
        + count_affordable(m_mega_discount_villains, &disaster_desc::has_cheaper_manager, energy);
}

int logic::get_num_dark_energy_managers_available() const
{
    const auto& world = live::world();
    const bool fast_upgrade_is_affordable = !world.fast_upgrade && m_fast_activate_villain.price <= world.dark_energy;
    return count_affordable(m_small_discount_villains, &disaster_desc::has_small_cheaper_manager, world.dark_energy)
        + (fast_upgrade_is_affordable ? 1 : 0);
}

bool logic::has_managers_available() const
{
    return get_num_energy_managers_available() > 0;
}

} // namespace velmora
