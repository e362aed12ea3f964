/*
 * Keeps one time for each benchmark as the runs are reported, and at the end sets pairs of them
 * against each other. ReportRuns() fills m_times under the benchmark's function name, the same
 * string that the table's game and floor entries use, and print_figures() looks both up. A
 * benchmark left out of the run, or a name that does not match, thus drops its line without a
 * message.
 */
#include "figures.h"

#include <array>
#include <fmt/format.h>

namespace bench {

namespace {

struct figure {
    char const* title;
    char const* game;
    char const* floor;
};

// The floor of a frame is the bare window of ten rows; the floor of the late game's tick is the early game's.
constexpr std::array figures{
    figure{"drawn frame, late save, upgrades window open", "frame_drawn/upgrades", "frame_drawn/floor"},
    figure{"drawn frame, late save, shop open", "frame_drawn/shop", "frame_drawn/floor"},
    figure{"undrawn frame, late save, upgrades window open", "frame_undrawn/upgrades", "frame_undrawn/floor"},
    figure{"undrawn frame, late save, shop open", "frame_undrawn/shop", "frame_undrawn/floor"},
    figure{"drawn frame, late main screen", "frame_drawn/main", "frame_drawn/floor"},
    figure{"undrawn frame, late main screen", "frame_undrawn/main", "frame_undrawn/floor"},
    figure{"core tick, late save against early save", "core_tick/late_save", "core_tick/early_save"},
    figure{"core tick, everything bought against early save", "core_tick/everything_bought", "core_tick/early_save"},
};

std::string duration(double seconds)
{
    // For example, 0.0005 gives 500.00 us and 0.016 gives 16.000 ms.
    return seconds < 1e-3 ? fmt::format("{:.2f} us", seconds * 1e6) : fmt::format("{:.3f} ms", seconds * 1e3);
}

} // namespace

void figures_reporter::ReportRuns(std::vector<Run> const& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (auto const& run : runs) {
        if (run.error_occurred)
            continue;
        bool const is_median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.run_type == Run::RT_Aggregate && !is_median)
            continue;
        auto& kept = m_times[run.run_name.function_name];
        // A median replaces whatever was kept, and a single run never replaces a median; among
        // single runs the last stays. The multiplier is the number of units in a second, so
        // 2,500,000 ns become 2,500,000 / 1e9 = 0.0025 s.
        if (is_median || !kept.is_median)
            kept = {run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit), is_median};
    }
}

void figures_reporter::print_figures() const
{
    auto& out = GetOutputStream();
    out << fmt::format("\n{:<50} {:>12} {:>12} {:>7}\n", "figure (real time)", "game", "floor", "ratio");
    for (auto const& each : figures) {
        auto const game = m_times.find(each.game);
        auto const floor = m_times.find(each.floor);
        if (game == m_times.end() || floor == m_times.end())
            continue;
        out << fmt::format("{:<50} {:>12} {:>12} {:>7.2f}\n", each.title, duration(game->second.seconds),
            duration(floor->second.seconds), game->second.seconds / floor->second.seconds);
    }
}

} // namespace bench
