#include "playthrough.h"

#include "engine/log.h"
#include "engine/runtime.h"
#include "timeline.h"

#include <array>
#include <vector>

namespace velmora {

namespace {

// In the past, so that no timer is still running when a save from the playthrough is loaded.
constexpr double start_time = 1'700'000'000;
constexpr double first_visit_length = 30 * minute;
constexpr double visit_length = 5 * minute;
constexpr double patience = 200 * day;
// From the start of one visit to the start of the next: at 8, 13, 18 and 22 o'clock.
constexpr std::array visit_intervals{5 * hour, 5 * hour, 4 * hour, 10 * hour};

std::vector<int> universes_to_visit(save_data& document)
{
    std::vector<int> open = document.common.unlocked_worlds;
    std::erase_if(open, [&](int index) { return document.worlds.get(index).is_game_over; });
    return open;
}

} // namespace

void play_through(crystal_habit habit, const playthrough_observer& observer)
{
    engine::runtime runtime;
    // The model logs every visit, which would bury the timeline.
    engine::log::set_sink([](auto, auto) {});
    headless_host host;
    host.time = start_time;
    simulated_player player(host, habit, [&] { observer(*host.model, host.time - start_time); });

    double visit_start = start_time;
    for (std::size_t visit = 0; visit_start - start_time < patience; ++visit) {
        const std::vector<int> universes = universes_to_visit(host.document());
        if (universes.empty())
            return;
        host.time = visit_start;
        for (int index : universes) {
            host.enter_world(index);
            player.play((visit == 0 ? first_visit_length : visit_length) / static_cast<double>(universes.size()));
            host.model->on_lost_focus();
        }
        visit_start += visit_intervals[visit % visit_intervals.size()];
    }
}

} // namespace velmora
