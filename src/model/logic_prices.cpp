#include "model/logic.h"

#include "common/helpers.h"
#include "common/saturating_cast.h"
#include "model/live.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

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

// The sum of 1, c, c^2 ... c^(count - 1). Close to 1, c^count - 1 would lose its digits to rounding.
double geometric_sum(double coefficient, double count)
{
    const double step = coefficient - 1;
    constexpr double close_to_one = 1.0 / 1024;
    if (step == 0)
        return count;
    if (std::abs(step) < close_to_one)
        return std::expm1(count * std::log1p(step)) / step;
    return (std::pow(coefficient, count) - 1) / step;
}

// The largest count up to `largest` that the energy pays for, near a guess that rounding may have put a level or two
// off: the price itself settles it, by galloping away from the guess and halving the span that is left.
template <typename Affordable>
int settle_count(double guess, int largest, Affordable is_affordable)
{
    const auto first = static_cast<std::int64_t>(std::clamp(guess, 0.0, static_cast<double>(largest)));
    std::int64_t paid = 0; // Nothing costs nothing.
    std::int64_t unpaid = std::int64_t{largest} + 1;
    const bool first_is_paid = first == 0 || is_affordable(first);
    (first_is_paid ? paid : unpaid) = first;
    for (std::int64_t step = 1;; step *= 2) {
        const std::int64_t next = first_is_paid ? first + step : first - step;
        if (next <= paid || next >= unpaid)
            break;
        const bool next_is_paid = is_affordable(next);
        (next_is_paid ? paid : unpaid) = next;
        if (next_is_paid != first_is_paid)
            break;
    }
    while (unpaid - paid > 1) {
        const std::int64_t middle = paid + (unpaid - paid) / 2;
        (is_affordable(middle) ? paid : unpaid) = middle;
    }
    return static_cast<int>(paid);
}

} // namespace

int logic::levels_below_largest(int level)
{
    return std::numeric_limits<int>::max() - std::max(0, level);
}

int logic::get_levels_count_for_cost_calculating(int index) const
{
    const double level = live::disaster(index).level;
    return std::max(0, saturating_cast<int>(level - get_accumulated_additional_energy_levels_from_de_upgrades(index)));
}

int logic::get_accumulated_additional_energy_levels_from_de_upgrades(int index) const
{
    return saturating_cast<int>(bought_upgrade_effects().free_levels(index));
}

void logic::update_cost(disaster_desc& record, int index, int world_index)
{
    const double free_levels = saturating_cast<int>(m_upgrade_effects.free_levels(index));
    const int levels = std::max(0, saturating_cast<int>(record.level - free_levels));
    const int exponent = std::max(0, levels - 1);
    record.cost = helpers::clamp_big_number(
        record.get_initial_cost(world_index) * power_of_coefficient(index, record.coefficient, exponent));
}

// The cost is worked out for every disaster in every frame, and its power changes only with a level or a purchase.
double logic::power_of_coefficient(int index, double coefficient, int exponent)
{
    if (!m_keeps_values || index < 0)
        return std::pow(coefficient, exponent);
    if (std::cmp_greater_equal(index, m_coefficient_powers.size()))
        m_coefficient_powers.resize(index + 1);
    auto& kept = m_coefficient_powers[index];
    const auto bits = std::bit_cast<std::uint64_t>(coefficient);
    if (kept.coefficient_bits != bits || kept.exponent != exponent)
        kept = {.coefficient_bits = bits, .exponent = exponent, .power = std::pow(coefficient, exponent)};
    return kept.power;
}

double logic::get_price_of_upgrade(double coefficient, double base_price, int index, int num_upgrades) const
{
    const double next_price = std::pow(coefficient, get_levels_count_for_cost_calculating(index)) * base_price;
    return helpers::clamp_big_number(next_price * geometric_sum(coefficient, num_upgrades));
}

// In closed form, so that a coefficient just above 1 and a vast energy take no longer than any other press.
double logic::get_max_upgrades_available(double coefficient, double base_price, int index) const
{
    const double next_price = std::pow(coefficient, get_levels_count_for_cost_calculating(index)) * base_price;
    const double energy = live::world().energy;
    const int largest = levels_below_largest(live::disaster(index).level);
    const double step = coefficient - 1;
    if (!(step > 0)) {
        const double growth = helpers::clamp_big_number(step * energy / next_price + 1);
        const double count = std::floor(std::log(growth) / std::log(coefficient));
        // A damaged save may hold a coefficient below 1, for which there is no count: that must not read as the
        // largest.
        return std::isnan(count) ? 0 : std::clamp(count, 0.0, static_cast<double>(largest));
    }

    const double guess = std::floor(std::log1p(step * energy / next_price) / std::log1p(step));
    return settle_count(std::isnan(guess) ? 0 : guess, largest, [&](std::int64_t count) {
        return next_price * geometric_sum(coefficient, static_cast<double>(count)) <= energy;
    });
}

double logic::get_price_of_raising(int index, int count) const
{
    // Free levels may leave the first of them at the price of the first level, as each is charged on its own.
    const auto& record = live::disaster(index);
    const double base_price = record.get_initial_cost(live::common().world_index);
    const int free_levels = get_accumulated_additional_energy_levels_from_de_upgrades(index);
    const std::int64_t at_first_price
        = std::clamp<std::int64_t>(std::int64_t{free_levels} + 1 - record.level, 0, count);
    const std::int64_t first_exponent = std::int64_t{record.level} + at_first_price - free_levels;
    const double rising = base_price * std::pow(record.coefficient, static_cast<double>(first_exponent))
        * geometric_sum(record.coefficient, static_cast<double>(count - at_first_price));
    return helpers::clamp_big_number(
        base_price * static_cast<double>(at_first_price) + (count > at_first_price ? rising : 0));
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
