/*
 * Keeps for each universe the time at which each landmark was first reached and the longest
 * stretch without a new milestone level or upgrade. observe feeds these records frame by frame;
 * to_markdown and missed_targets read them afterwards. Times are seconds since the playthrough
 * began, so hours between visits count too, and a landmark not reached reads as infinity.
 */
#include "timeline.h"

#include "model/live.h"
#include "model/logic.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace velmora {

namespace {

using disaster_desc = world_save_data::disaster_desc;

// These names are the keys under which times are stored and looked up. They stand above the
// landmarks table, which copies them, because these objects are initialised in the order of their
// definitions.
const std::string entered = "Entered";
const std::string first_villain = "First villain";
const std::string all_disasters = "All disasters owned";
const std::string production_doubled = "Time travel doubles production";
const std::string finished = "Finished";

struct landmark {
    std::string name;
    std::function<bool(const logic&)> is_reached;
};

landmark energy_landmark(int exponent)
{
    return {fmt::format("1e{} energy", exponent),
        [energy = std::pow(10.0, exponent)](const logic&) { return live::world().energy >= energy; }};
}

// The order here is the order of the printed rows. The first test always holds, so entry is
// recorded on the first frame seen in a universe.
const std::vector<landmark> landmarks = {
    {entered, [](const logic&) { return true; }},
    {first_villain, &logic::has_any_villain},
    energy_landmark(9),
    {all_disasters,
        [](const logic& model) { return std::ranges::all_of(model.disaster_records(), &disaster_desc::active); }},
    {production_doubled,
        [](const logic& model) { return live::world().dark_energy * model.m_start_dark_energy_effectiveness >= 100; }},
    energy_landmark(33),
    energy_landmark(50),
    energy_landmark(100),
    energy_landmark(150),
    energy_landmark(200),
    energy_landmark(250),
    {finished, &logic::is_game_over},
};

std::string describe(double seconds)
{
    // Catches infinity and also NaN, which comes from subtracting infinity from infinity when a
    // universe was never entered.
    if (!std::isfinite(seconds))
        return "never";
    if (seconds < minute)
        return fmt::format("{:.0f} s", seconds);
    if (seconds < hour)
        return fmt::format("{:.1f} min", seconds / minute);
    if (seconds < day)
        return fmt::format("{:.1f} h", seconds / hour);
    return fmt::format("{:.1f} days", seconds / day);
}

} // namespace

double timeline::universe::time_of(const std::string& landmark) const
{
    const auto found = landmarks.find(landmark);
    return found == landmarks.end() ? std::numeric_limits<double>::infinity() : found->second;
}

double timeline::universe::time_to_finish() const
{
    return time_of(finished) - time_of(entered);
}

void timeline::observe(const logic& model, double time)
{
    universe& current = m_universes.at(live::common().world_index);
    // The first wait starts at entry, so the time before the universe was opened is left out.
    if (current.landmarks.empty())
        current.last_novelty = time;
    for (const auto& [name, is_reached] : landmarks) {
        // try_emplace keeps the earliest time, so energy that falls and rises again does not move
        // a landmark.
        if (is_reached(model))
            current.landmarks.try_emplace(name, time);
    }
    current.time_travels = live::world().num_time_travels;

    long milestone_levels = 0;
    for (const auto& record : model.disaster_records())
        milestone_levels += record.max_level_reached;
    const long upgrades = std::ssize(live::world().actived_upgrades);
    // Measured before last_novelty moves: after a novelty at 100 s, a frame at 19,000 s that
    // brings another records 18,900 s. In the other order, an absence that ends with a novelty
    // would be lost.
    current.longest_wait = std::max(current.longest_wait, time - current.last_novelty);
    if (milestone_levels > current.most_milestone_levels || upgrades > current.most_upgrades)
        current.last_novelty = time;
    current.most_milestone_levels = milestone_levels;
    // Keeps the peak, so upgrades regained after a drop do not count as new.
    current.most_upgrades = std::max(current.most_upgrades, upgrades);
}

std::string timeline::to_markdown() const
{
    std::string table = "| | Universe 0 | Universe 1 | Universe 2 |\n|---|---|---|---|\n";
    const auto add_row = [&](const std::string& title, const std::function<std::string(const universe&)>& cell) {
        table += fmt::format("| {} |", title);
        for (const universe& each : m_universes)
            table += fmt::format(" {} |", cell(each));
        table += '\n';
    };
    // This row counts from the start of the game, while the landmark rows subtract the entry:
    // entered on day 2 and finished on day 40 reads 38.0 days.
    add_row("Entered, since the game began", [](const universe& each) { return describe(each.time_of(entered)); });
    for (const landmark& row : landmarks) {
        if (row.name != entered)
            add_row(row.name,
                [&](const universe& each) { return describe(each.time_of(row.name) - each.time_of(entered)); });
    }
    add_row("Time travels", [](const universe& each) { return std::to_string(each.time_travels); });
    add_row("Longest wait for something new", [](const universe& each) { return describe(each.longest_wait); });
    return table;
}

std::vector<std::string> timeline::missed_targets() const
{
    std::vector<std::string> missed;
    const auto expect = [&](const std::string& what, double seconds, double least, double most) {
        // Written as a negated range so that NaN, which fails both comparisons, counts as missed.
        if (!(seconds >= least && seconds <= most))
            missed.push_back(
                fmt::format("{}: {}, not {} to {}.", what, describe(seconds), describe(least), describe(most)));
    };
    expect(first_villain, m_universes[0].time_of(first_villain), 0, 5 * minute);
    expect(all_disasters, m_universes[0].time_of(all_disasters), 0, 3 * day);
    expect(production_doubled, m_universes[0].time_of(production_doubled), 0, 3 * day);
    expect("Universe 1 entered", m_universes[1].time_of(entered), 0, 3 * day);
    expect("Universe 2 entered", m_universes[2].time_of(entered), 0, 60 * day);
    for (int index = 0; const universe& each : m_universes) {
        // Finishing too soon is a miss too: from day 3 to day 20 is 17 days, below the least of
        // 20.
        expect(fmt::format("Universe {} finished", index), each.time_to_finish(), 20 * day, 120 * day);
        expect(fmt::format("Longest wait in universe {}", index++), each.longest_wait, 0, 2 * day);
    }
    return missed;
}

} // namespace velmora
