/*
 * Ends a run and prepares the next one. A time travel turns lifetime atoms into dark energy and
 * may keep the progress, while a game over or a stuck universe loses the dark energy too. All of
 * them share the same restart of levels and purchases and recalculate production afterwards, since
 * the stored rates and costs would otherwise belong to the old run.
 */
#include "model/logic.h"

#include "common/helpers.h"
#include "common/saturating_cast.h"
#include "model/live.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <utility>

namespace velmora {

namespace {

// The lifetime atoms that earn the first unit of dark energy.
constexpr double atoms_per_dark_energy = 4e11 / 9;
// A quarter of the usual amount, which under the square root doubles the dark energy for the same
// atoms.
constexpr double atoms_per_dark_energy_in_third_world = 1e11 / 9;

constexpr std::int64_t later_world_bonus_divider = 4;

} // namespace

double logic::get_dark_energy_multiplier() const
{
    return live::common().world_index == 2 ? atoms_per_dark_energy_in_third_world : atoms_per_dark_energy;
}

double logic::get_dark_energy() const
{
    // Dark energy grows with the root of the atoms. If the total is worth 5 and the starting point
    // 3, the gain is 2.
    const auto worth
        = [&](double atoms) { return std::sqrt(helpers::clamp_big_number(atoms) / get_dark_energy_multiplier()); };
    const auto& world = live::world();
    // The root of a negative total is NaN, which must pay nothing; clamping it would pay the biggest number.
    const double gain = worth(world.lifetime_atoms) - worth(world.start_lifetime_energy);
    return gain > 0 ? gain : 0;
}

void logic::reset(double additional_dark_energy, bool keep_progress)
{
    // Read before the reset raises the counter, so that the report gets the number of earlier
    // travels.
    const int earlier_time_travels = saturating_cast<int>(live::world().num_time_travels);
    reset_math_only(additional_dark_energy, keep_progress);
    report_hooks::get().on_reset(live::common().world_index, earlier_time_travels, keep_progress);
    live::save();
}

void logic::reset_math_only(double additional_dark_energy, bool keep_progress)
{
    auto& world = live::world();
    world.session_energy = 0;
    // The gain is read from the lifetime totals, so this must run before they are overwritten
    // below.
    world.dark_energy = helpers::clamp_big_number(get_dark_energy() + additional_dark_energy + world.dark_energy);
    ++live::common().num_time_travels;
    ++world.num_time_travels;

    // The lifetime total restarts at what all dark energy so far is worth, so that the next gain starts at 0.
    const double earned = world.dark_energy + world.spent_dark_energy;
    // The inverse of the root in get_dark_energy: 5 earned units become 25 times the multiplier,
    // which is worth 5 again. Leaving out the spent part would let it be earned anew.
    world.start_lifetime_energy = helpers::clamp_big_number(get_dark_energy_multiplier() * (earned * earned));
    world.lifetime_atoms = world.start_lifetime_energy;

    if (!keep_progress)
        restart_progress();
    update_production_and_cost();
}

std::int64_t logic::get_game_over_crystals() const
{
    const auto& tunables = live::tunables();
    if (tunables.use_new_world_reset_way)
        return tunables.game_over_crystals / (live::common().world_index == 0 ? 1 : later_world_bonus_divider);
    // Each game over shrinks the next bonus: after two of them, 100 / 3 pays 33. The lower bound
    // of 1 guards the division against a negative count.
    return tunables.game_over_crystals / std::max<std::int64_t>(1, live::world().num_game_overs + 1);
}

void logic::reset_from_settings(bool from_game_over)
{
    auto& world = live::world();
    restart_universe();
    world.session_energy = 0;
    world.pending_offline_energy = 0;
    world.pending_offline_duration = 0;
    update_production_and_cost();

    if (from_game_over) {
        report_hooks::get().log_event(fmt::format("game_over_reset_universe_{}", live::common().world_index));
        // Must precede the counter below, which the older formula divides by; the first game over
        // would otherwise pay half.
        pay_game_over_bonus();
        world.is_game_over = false;
        world.is_max_number_reached = false;
        ++world.num_game_overs;
    }
    live::save();
}

void logic::on_reset_on_stuck()
{
    report_hooks::get().log_event("reset_on_stuck");
    auto& world = live::world();
    restart_universe();
    ++world.num_resets_on_stuck;
    world.max_reward_level_reached = 0;
    world.power_crystal_upgrades = 0;
    // Unlike a game over, this also takes the crystal upgrades, which restart_progress leaves
    // alone.
    for (auto& record : disaster_records())
        record.crystal_upgrades_count = 0;
    update_production_and_cost();
    live::save();
}

// What a time travel takes: the energy, and all upgrades, managers and levels.
void logic::restart_progress()
{
    auto& world = live::world();
    world.atoms = 0;
    world.energy = 0;
    world.black_hole_energy = 0;
    world.actived_upgrades.clear();
    world.actived_dark_upgrades.clear();
    world.fast_upgrade = false;

    const auto records = disaster_records();
    for (int index = 0; index < std::ssize(records); ++index) {
        auto& record = records[index];
        record.index = index;
        // A run starts with the first disaster at level 1 and the rest locked at level 0.
        record.active = index == 0;
        record.level = record.active ? 1 : 0;
        record.timer = 0;
        // The plain duration from the table; speed bonuses are applied on reading, in cycle_of.
        record.duration = m_disasters[index].duration;
        record.in_progress = false;
        record.has_manager = false;
        record.has_cheaper_manager = false;
        record.has_small_cheaper_manager = false;
    }
}

// What the full resets take: the dark energy and its history as well.
void logic::restart_universe()
{
    restart_progress();
    auto& world = live::world();
    world.dark_energy = 0;
    world.spent_dark_energy = 0;
    world.lifetime_atoms = 0;
    world.start_lifetime_energy = 0;
    world.maximum_atoms_achieved = 0;
}

void logic::pay_game_over_bonus()
{
    // The exchange marks the bonus as given while testing it, so each world pays it once. Under
    // the older rule the flag is neither read nor set.
    if (live::tunables().use_new_world_reset_way && std::exchange(live::world().game_over_bonus_given, true))
        return;
    const auto credited = credit_up_to<std::int64_t>(
        live::common().crystals, get_game_over_crystals(), std::numeric_limits<int>::max());
    // No reward screen appears when nothing was credited.
    if (credited != 0)
        screen_hooks::get().show_crystal_reward(static_cast<int>(credited), 0, false);
}

} // namespace velmora
