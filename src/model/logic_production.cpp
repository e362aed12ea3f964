/*
 * Works out what each disaster produces per second and what its next level costs, and stores both
 * in the world's records. A full update opens a pass over the bought upgrades, gathers the factors
 * shared by all disasters, derives each disaster's cycle and only then writes production and cost.
 * The getters answer single questions from the same helpers, so a changed rule reaches both.
 * Products of the shared level rewards are kept between calls, because they change only with the
 * lowest level or the reward table.
 */
#include "model/logic.h"

#include "common/helpers.h"
#include "model/live.h"

#include <algorithm>
#include <limits>

namespace velmora {

namespace {

// A managed disaster with a shorter cycle than this produces continuously.
constexpr double continuous_threshold = 0.45;
constexpr double reality_crystal_multiplier = 7;
constexpr double crystal_decimals = 0.77;
constexpr std::int64_t last_power_crystal_step = 3;

// Both the caller and the tunable must ask for decimals: 7 then becomes 7.77, and otherwise stays
// 7.
double with_decimals(double multiplier, bool use_decimal)
{
    return use_decimal && live::tunables().add_decimals_for_crystal_upgrade ? multiplier + crystal_decimals
                                                                            : multiplier;
}

double power_crystal_step_multiplier(std::int64_t step)
{
    const auto& tunables = live::tunables();
    switch (step) {
    case 1:
        return static_cast<double>(tunables.crystal_upgrade_1_x);
    case 2:
        return static_cast<double>(tunables.crystal_upgrade_2_x);
    case 3:
        return static_cast<double>(tunables.crystal_upgrade_3_x);
    // Step 0, before any power crystal upgrade, lands here, as does any step outside 1 to 3.
    default:
        return static_cast<double>(tunables.crystal_upgrade_0_x);
    }
}

// The clock is not consulted: a boost counts until boost_end_time is set back to 0.
double boost_of(const world_save_data::disaster_desc& record)
{
    return record.boost_end_time != 0 ? record.boost_multiplier : 1;
}

bool all_used_reality_crystal(std::span<const world_save_data::disaster_desc> records)
{
    return std::ranges::all_of(records, [](const auto& record) { return record.crystal_upgrades_count != 0; });
}

} // namespace

// The factors of production that are the same for every disaster, worked out once a frame.
struct logic::shared_factors {
    // This and profit_boost are terms of one sum in update_production, so their neutral value is
    // 0, while the multipliers below are neutral at 1.
    double permanent;
    double profit_boost;
    double cheat;
    double all_speed;
    double all_profit;
    double dark_energy;
    // Chooses between the two crystal factors below, which are never applied together.
    bool all_used_reality_crystal;
    double power_crystals;
    double reality_crystals;
};

double logic::get_nerf_multiplier(int world_index)
{
    // A divider of 4 gives 0.25. A zero or negative divider leaves production as it is, which also
    // avoids dividing by zero.
    const auto divider = live::tunables().world_1_production_divider;
    return world_index == 1 && divider > 0 ? 1 / static_cast<double>(divider) : 1;
}

double logic::get_nerf_multiplier() const
{
    return get_nerf_multiplier(live::common().world_index);
}

double logic::get_accumulated_levels_multiplier(int index, bool speed, bool profit) const
{
    return own_levels_multiplier(live::world().disasters, index, speed, profit);
}

double logic::get_accumulated_all_levels_multiplier(bool speed, bool profit) const
{
    return all_levels_multiplier(disaster_records(), speed, profit);
}

// The disaster with the lowest level decides which shared rewards are reached, so raising any
// other one changes nothing here.
double logic::all_levels_multiplier(
    std::span<const world_save_data::disaster_desc> records, bool speed, bool profit) const
{
    int lowest_level = std::numeric_limits<int>::max();
    for (const auto& record : records)
        lowest_level = std::min(lowest_level, record.level);
    auto& kept = m_reached_rewards_products;
    // The table is compared by address and size, not by content, so new rewards written into the
    // same storage would go unnoticed while the lowest level stays the same.
    if (kept.table != m_all_levels_reward.data() || kept.table_size != m_all_levels_reward.size()
        || kept.lowest_level != lowest_level) {
        kept = {m_all_levels_reward.data(), m_all_levels_reward.size(), lowest_level, {1, 1, 1, 1}};
        const auto reached = get_reached_rewards(lowest_level);
        // Bit 2 of the choice stands for speed and bit 1 for profit. A speed reward of 2 and a
        // profit reward of 3 give the products 1, 3, 2 and 6. Any reward that is not of the speed
        // type counts as profit.
        for (int choice = 0; choice < std::ssize(kept.products); ++choice) {
            for (const auto& reward : reached) {
                if (reward.m_multiplier_type == multiplier_type::speed ? (choice & 2) != 0 : (choice & 1) != 0)
                    kept.products[choice] *= reward.m_multiplier;
            }
        }
    }
    return kept.products[(speed ? 2 : 0) + (profit ? 1 : 0)];
}

upgrade_effects::sources logic::upgrade_sources() const
{
    return upgrade_sources(live::world());
}

upgrade_effects::sources logic::upgrade_sources(const world_save_data& world) const
{
    return {
        .energy_table = m_all_energy_upgrades,
        .dark_energy_table = m_all_dark_energy_upgrades,
        .energy_bought = world.actived_upgrades,
        .dark_energy_bought = world.actived_dark_upgrades,
        .disaster_count = static_cast<int>(std::ssize(world.disasters)),
        .start_dark_energy_effectiveness = m_start_dark_energy_effectiveness,
    };
}

const upgrade_effects& logic::bought_upgrade_effects() const
{
    // While the effects are held they are used as they stand; otherwise they are brought up to
    // date with the purchases first.
    if (m_upgrade_effects.is_held())
        return m_upgrade_effects;
    return m_upgrade_effects.refreshed(upgrade_sources());
}

double logic::get_accumulated_upgrades_multiplier(int index) const
{
    // An inactive disaster gets no upgrade bonus, the same rule that update_production applies.
    if (!live::world().disasters.at(index).active)
        return 1;
    return bought_upgrade_effects().multiplier(index);
}

double logic::get_accumulated_dark_energy_effectiveness() const
{
    return bought_upgrade_effects().dark_energy_effectiveness();
}

double logic::get_dark_energy_factor(double dark_energy) const
{
    // The effectiveness is a percentage per unit: 200 dark energy at 2 gives 200 * 2 / 100 + 1 =
    // 5. Without dark energy the factor is 1.
    return dark_energy * get_accumulated_dark_energy_effectiveness() / 100 + 1;
}

double logic::get_crystals_upgrade_multiplier(int index, bool use_decimal) const
{
    // Once every disaster has used a reality crystal, the power crystal multiplier replaces the
    // reality one instead of multiplying it.
    return is_all_disasters_used_reality_crystal() ? get_power_crystals_upgrade_multiplier(use_decimal)
                                                   : get_reality_crystals_upgrade_multiplier(index, use_decimal);
}

bool logic::is_all_disasters_used_reality_crystal() const
{
    return all_used_reality_crystal(disaster_records());
}

double logic::get_reality_crystals_upgrade_multiplier(int index, bool use_decimal) const
{
    return live::disaster(index).crystal_upgrades_count > 0 ? with_decimals(reality_crystal_multiplier, use_decimal)
                                                            : 1;
}

double logic::get_power_crystals_upgrade_multiplier(bool use_decimal) const
{
    return with_decimals(power_crystal_step_multiplier(live::world().power_crystal_upgrades), use_decimal);
}

double logic::get_next_power_crystals_upgrade_multiplier(bool use_decimal) const
{
    const auto step = live::world().power_crystal_upgrades;
    // With no further step to buy the answer is a neutral 1, not the current multiplier.
    if (step < 0 || step >= last_power_crystal_step)
        return 1;
    return with_decimals(power_crystal_step_multiplier(step + 1), use_decimal);
}

bool logic::is_all_disasters_fully_upgraded_with_crystals() const
{
    return live::world().power_crystal_upgrades >= last_power_crystal_step;
}

double logic::get_accelerator_multiplier() const
{
    return 1 + live::tunables().accelerator_value * static_cast<double>(live::world().num_accelerators);
}

double logic::get_additive_vip_permanent_multiplier() const
{
    const auto& common = live::common();
    // The bonus holds only in the world recorded with the pass and only while the pass runs.
    // Elsewhere it is 0, because it is added to the permanent multiplier.
    const bool applies = common.world_index == common.premium_pass_world_index && is_premium_pass_active();
    return applies ? static_cast<double>(common.premium_pass_multiplier_one_time) : 0;
}

bool logic::is_disaster_boosted(int index) const
{
    return live::disaster(index).boost_end_time != 0;
}

double logic::get_duration(int index) const
{
    const auto& world = live::world();
    return cycle_of(world, index, all_levels_multiplier(records_of(world), true, false)).duration;
}

bool logic::is_small_duration(int index) const
{
    return get_duration(index) < continuous_threshold;
}

bool logic::is_continuous(int index) const
{
    return live::disaster(index).has_manager && is_small_duration(index);
}

// all_speed must be the speed-only product of the shared level rewards; it is passed in so that a
// full update works it out once.
logic::cycle logic::cycle_of(const world_save_data& world, int index, double all_speed) const
{
    const auto& record = world.disasters.at(index);
    const auto milestones = own_levels_multipliers(world.disasters, index);
    // A saved speed multiplier below 1 counts as 1, so it can't lengthen a cycle. With a duration
    // of 3, a boost of 2 and milestones of 4, the cycle takes 3 / 8 = 0.375, which is continuous
    // if the disaster has a manager.
    const double speed = boost_of(record) * std::max(world.speed_multipliers, 1.0) * milestones.speed * all_speed;
    const double duration = record.duration / speed;
    return {.milestones = milestones,
        .duration = duration,
        .continuous = record.has_manager && duration < continuous_threshold};
}

void logic::update_production_and_cost(int index, bool update_cost_only)
{
    auto& world = live::world();
    // Must come before the factors and the cost: update_production and update_cost read
    // m_upgrade_effects directly and don't refresh it.
    const upgrade_effects::pass pass(m_upgrade_effects, upgrade_sources(world));
    if (!update_cost_only) {
        const auto shared = get_shared_factors(world);
        // This cycle is not stored in m_cycles; only the full update refreshes that list.
        update_production(world, index, shared, cycle_of(world, index, shared.all_speed));
    }
    update_cost(world.disasters.at(index), index, live::common().world_index);
}

void logic::update_production_and_cost()
{
    auto& world = live::world();
    const upgrade_effects::pass pass(m_upgrade_effects, upgrade_sources(world));
    const auto shared = get_shared_factors(world);
    const int world_index = live::common().world_index;
    const auto records = records_of(world);
    // Sized to the records so that both share one index.
    m_cycles.resize(records.size());
    for (int index = 0; index < std::ssize(records); ++index) {
        m_cycles[index] = cycle_of(world, index, shared.all_speed);
        update_production(world, index, shared, m_cycles[index]);
        update_cost(records[index], index, world_index);
    }
}

logic::shared_factors logic::get_shared_factors(const world_save_data& world) const
{
    const auto records = records_of(world);
    return {
        .permanent = world.permanent_multipliers + get_additive_vip_permanent_multiplier(),
        .profit_boost = world.profit_multipliers > 1 ? static_cast<double>(live::common().ad_watch_energy_boost) : 0,
        .cheat = live::tunables().developer_build ? live::document().system.cheats.multiplier : 1,
        .all_speed = all_levels_multiplier(records, true, false),
        .all_profit = all_levels_multiplier(records, false, true),
        .dark_energy = get_dark_energy_factor(world.dark_energy),
        .all_used_reality_crystal = all_used_reality_crystal(records),
        .power_crystals = with_decimals(power_crystal_step_multiplier(world.power_crystal_upgrades), true),
        .reality_crystals = with_decimals(reality_crystal_multiplier, true),
    };
}

void logic::update_production(world_save_data& world, int index, const shared_factors& shared, const cycle& cycle)
{
    // The cycle must have been made for this same index, and the caller must have an upgrade pass
    // open.
    auto& record = world.disasters.at(index);
    // Level 0 produces nothing, even when the other factors have overflowed to infinity.
    if (record.level == 0) {
        record.production_in_sec = 0;
        return;
    }

    // In cycles, speed shortens the cycle; a continuous disaster has none, so speed raises its rate instead.
    const bool continuous = cycle.continuous;
    // For a disaster with cycles, cycle_of has already put the boost into the duration, so
    // counting it here too would apply it twice. The same holds for the three speed factors below.
    const double boost = continuous ? boost_of(record) : 1;
    // Unlike in cycle_of, where it multiplies, the speed boost is a term of the sum below, so its
    // neutral value is 0.
    const double speed_boost = continuous ? world.speed_multipliers : 0;
    const double own_speed = continuous ? cycle.milestones.speed : 1;
    const double all_speed = continuous ? shared.all_speed : 1;

    // Boosts add up instead of multiplying: permanent 1, speed 2 and profit 3 give 6. The floor of
    // 1 keeps missing boosts from wiping out production.
    const double additive = std::max(1.0, shared.permanent + speed_boost + shared.profit_boost);
    const double upgrades = (record.active ? m_upgrade_effects.multiplier(index) : 1) * shared.cheat;
    const double reality_crystals = record.crystal_upgrades_count > 0 ? shared.reality_crystals : 1;
    const double crystals = shared.all_used_reality_crystal ? shared.power_crystals : reality_crystals;
    // With productivity 2, level 10, an additive factor of 6, a profit milestone of 3 and the rest
    // at 1, the rate is 360.
    record.production_in_sec
        = helpers::clamp_big_number(m_disasters.at(index).productivity * boost * crystals * additive * upgrades
            * own_speed * cycle.milestones.profit * all_speed * shared.all_profit * shared.dark_energy * record.level);
}

} // namespace velmora
