/*
 * Lists the statistics lines and hands them to the rows, which call each line's callback again and
 * again. A callback that reads live::world() inside its body therefore follows the game, while
 * values captured when the list is built stay as they were until the next fill.
 */
#include "milestones_statistics/statistics_tab.h"

#include "common/helpers.h"
#include "common/text_format.h"
#include "milestones_statistics/statistics_item.h"
#include "model/live.h"
#include "model/logic.h"
#include "screens/meta/stuck_controller.h"

#include <algorithm>
#include <vector>

namespace velmora {

namespace {

double get_managed_production()
{
    // A disaster counts if it is active and has a manager; the sum is clamped at the end, not per
    // disaster.
    double sum = 0;
    for (auto const& record : live::model().disaster_records()) {
        if (record.active && record.has_manager)
            sum += record.production_in_sec;
    }
    return helpers::clamped(sum);
}

std::vector<statistics_item::line> list_lines()
{
    // Read once per fill, so switching the notation shows after the tab is filled again.
    bool const scientific = live::document().system.scientific_notation.data();
    auto const amount = [scientific](double world_save_data::* field) {
        return [=] { return helpers::get_number_and_name_as_string(live::world().*field, scientific); };
    };
    auto const count
        = [](std::int64_t world_save_data::* field) { return [=] { return to_text(live::world().*field); }; };
    // The two counters are kept apart, and the larger is shown: 7 in common and 9 in the world
    // give 9.
    auto const all_travels
        = [] { return to_text(std::max(live::common().num_time_travels, live::world().num_time_travels)); };
    // Formatted once for this fill, not on each refresh like the amounts.
    auto const rate = helpers::get_number_and_name_as_string(get_managed_production(), scientific) + " atoms / sec";

    std::vector<statistics_item::line> lines{
        {"Lifetime Quenvated Atoms", {"icons/atom"}, amount(&world_save_data::lifetime_atoms)},
        {"Available Energy", {"icons/energy"}, amount(&world_save_data::energy)},
        {"Session Energy", {"icons/profit_boost"}, amount(&world_save_data::session_energy)},
        {"Num Time Travels", {"icons/tab_time_travel"}, count(&world_save_data::num_time_travels)},
        {"Total Num Time Travels", {"icons/tab_universes"}, all_travels},
        {"Dark Energy", {"icons/dark_energy"}, amount(&world_save_data::dark_energy)},
        {"Spent Dark Energy", {"icons/dark_strength"}, amount(&world_save_data::spent_dark_energy)},
        // NOLINTNEXTLINE(performance-no-automatic-move): the line is read on each refresh, so it must hand out a copy.
        {"Velmora Rate", {"icons/speed_boost"}, [rate] { return rate; }},
    };
    if (stuck_controller::show_reset_if_stuck())
        lines.push_back({"Num Resets when stuck", {"icons/game_over"}, count(&world_save_data::num_resets_on_stuck)});
    return lines;
}

} // namespace

void statistics_tab::fill()
{
    auto const lines = list_lines();
    int const count = static_cast<int>(lines.size());
    // The lines are copied into the callback, so it doesn't depend on the local vector.
    m_items->fill<statistics_item>(count, count, [lines](statistics_item& row, int index) { row.fill(lines[index]); });
}

} // namespace velmora
