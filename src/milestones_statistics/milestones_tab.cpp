/*
 * Fills the milestones tab: the shared card, a row for each disaster with milestones left, and one
 * progress total over all of them.
 */
#include "milestones_statistics/milestones_tab.h"

#include "milestones_statistics/disaster_milestone_item.h"
#include "milestones_statistics/milestone_texts.h"
#include "model/live.h"
#include "model/logic.h"

#include <vector>

namespace velmora {

namespace {

constexpr int rows_in_view = 6;

} // namespace

void milestones_tab::fill()
{
    m_group_milestone->fill();

    auto const& model = live::model();
    auto const records = model.disaster_records();
    // Shared goals count as well: 3 of 40 shared plus 5 of 20 own make 8/60.
    std::ptrdiff_t reached = group_milestone::get_number_of_goals_reached();
    auto total = std::ssize(model.m_all_levels_reward);
    // Translates row positions to disaster indices: with disasters 1 and 3 unfinished, row 1 shows
    // disaster 3. The row callback holds its own copy.
    std::vector<int> unfinished;
    for (int index = 0; index < std::ssize(records); ++index) {
        auto const count = std::ssize(model.m_levels.at(index));
        auto const passed = disaster_milestone_item::count_reached(index);
        reached += passed;
        total += count;
        if (passed < count)
            unfinished.push_back(index);
    }

    m_items->fill<disaster_milestone_item>(static_cast<int>(unfinished.size()), rows_in_view,
        [unfinished](disaster_milestone_item& row, int position) { row.fill(unfinished[position]); });
    m_current_progress.set(get_progress_text(reached, total));
    m_progress_bar.set_fill(static_cast<double>(reached) / static_cast<double>(total));
    m_all_reached.set_active(reached == total);
}

} // namespace velmora
