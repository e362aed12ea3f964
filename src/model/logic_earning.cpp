/*
 * Turns running disasters into energy, frame by frame in advance_disasters and in one step for a
 * longer span in tick_seconds. Both pay through add_energy, which raises the world's totals,
 * clamps them and then feeds the black hole. get_energy_after_time does its span calculation on
 * copies, so it forecasts an amount without changing the world.
 */
#include "model/logic.h"

#include "common/helpers.h"
#include "model/live.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

using disaster_desc = world_save_data::disaster_desc;

bool is_running(const disaster_desc& record)
{
    return record.active && record.in_progress;
}

} // namespace

// Runs the cycles that the tick's working out of production has just found: nothing that they depend on has changed.
void logic::advance_disasters(world_save_data& world, float frame_seconds)
{
    const double accelerator = get_accelerator_multiplier();
    const auto records = records_of(world);
    // m_cycles is read by index below, so a list whose length differs from that of the records is
    // not used and each cycle is worked out afresh.
    const bool is_fresh = !m_keeps_values || m_cycles.size() != records.size();
    const double all_speed = is_fresh ? all_levels_multiplier(records, true, false) : 1;
    for (int index = 0; index < std::ssize(records); ++index) {
        auto& record = records[index];
        if (!is_running(record))
            continue;

        const auto cycle = is_fresh ? cycle_of(world, index, all_speed) : m_cycles[index];
        if (cycle.continuous) {
            record.timer = cycle.duration;
            add_energy(record.production_in_sec * frame_seconds * accelerator);
        } else if (record.timer < cycle.duration) {
            record.timer += accelerator * frame_seconds;
        } else {
            // The payout comes on the frame after the timer has reached the duration: with a
            // duration of 1, an accelerator of 1 and frames of 0.5 seconds, two frames fill the
            // timer and the third pays. Whatever the timer holds beyond the duration is dropped.
            record.timer = 0;
            record.in_progress = record.has_manager;
            add_energy(record.production_in_sec * record.duration);
        }
    }
}

// Changes only the record it is given, which may be a copy. `extra_seconds` are paid on top at the plain rate; they
// stand for the part of the span that ran under a boost.
double logic::run_for_span(disaster_desc& record, int index, double seconds, double extra_seconds) const
{
    const double accelerator = get_accelerator_multiplier();
    if (is_continuous(index))
        return record.production_in_sec * (seconds + extra_seconds) * accelerator;

    const double cycle = get_duration(index);
    record.timer += accelerator * seconds;
    if (record.timer < cycle)
        return 0;

    const double cycle_yield = record.production_in_sec * record.duration;
    // Without a manager the next cycle does not start by itself, so a span of any length pays one
    // cycle at most and leaves the record stopped.
    if (!record.has_manager) {
        record.timer = 0;
        record.in_progress = false;
        return cycle_yield;
    }
    // Whole cycles are paid and the rest stays on the timer. With a cycle of 4 and a timer that
    // has grown to 13, three cycles are paid and 1 remains; the maximum below keeps rounding from
    // leaving a negative timer.
    const double cycles = std::floor(record.timer / cycle);
    record.timer = std::max(0.0, record.timer - cycle * cycles);
    return cycle_yield * cycles + record.production_in_sec * extra_seconds;
}

void logic::tick_seconds(double time_diff, double time_with_profit_boost, double time_with_speed_boost)
{
    const double profit_boost = static_cast<double>(live::common().ad_watch_energy_boost);
    // The span itself is already paid once through time_diff, so only the part of the boost above
    // 1 is added. A boost of 2 for 30 seconds and a speed boost of 10 seconds give 30 * 1 + 10 =
    // 40 extra seconds.
    const double extra_seconds = time_with_profit_boost * (profit_boost - 1) + time_with_speed_boost;
    const auto records = disaster_records();
    for (int index = 0; index < std::ssize(records); ++index) {
        if (is_running(records[index]))
            add_energy(run_for_span(records[index], index, time_diff, extra_seconds));
    }
}

double logic::get_energy_after_time(double time_diff, double time_with_profit_boost, double time_with_speed_boost) const
{
    double energy = 0;
    const auto records = disaster_records();
    for (int index = 0; index < std::ssize(records); ++index) {
        // run_for_span writes to the timer and may stop the record, hence the copy.
        if (auto copy = records[index]; is_running(copy))
            energy += run_for_span(copy, index, time_diff, time_with_profit_boost + time_with_speed_boost);
    }
    return helpers::clamp_big_number(energy);
}

void logic::add_energy(double atoms)
{
    auto& world = live::world();
    world.atoms += atoms;
    world.lifetime_atoms += atoms;
    world.session_energy += atoms;
    world.energy += atoms;
    clamp_accumulations();
    add_black_hole_energy(atoms);
}

void logic::clamp_accumulations()
{
    auto& world = live::world();
    for (double* amount : {&world.atoms, &world.lifetime_atoms, &world.session_energy, &world.energy})
        *amount = helpers::clamp_big_number(*amount);
}

void logic::add_black_hole_energy(double atoms)
{
    const auto& tunables = live::tunables();
    if (!tunables.use_black_hole)
        return;
    auto& banked = live::world().black_hole_energy;
    // The share is banked on top of the energy and not taken from it: a percentage of 5 turns 200
    // atoms into 10 more here.
    banked = helpers::clamp_big_number(banked + static_cast<double>(tunables.black_hole_percentage) * 0.01 * atoms);
}

} // namespace velmora
