/*
 * Runs the popup that lists milestones in rows of items and shows the description of the selected
 * one. Showing it rebuilds m_milestones as plain data, which rows, counter and message then read;
 * a click on an item goes back through select. The routine lasts from the opening until the popup
 * has disappeared.
 */
#include "milestones_statistics/milestones_list_controller.h"

#include "common/localization.h"
#include "milestones_statistics/achievements_controller.h"
#include "milestones_statistics/milestone_texts.h"
#include "milestones_statistics/milestones_list_group.h"
#include "model/live.h"
#include "model/logic.h"
#include "ui/screen_directory.h"

#include <algorithm>

namespace velmora {

namespace {

using milestone_list = std::vector<milestones_list_item::milestone>;

constexpr int rows_in_view = 5;
constexpr int row_length = milestones_list_group::max_items_in_row;
constexpr char const* group_milestone_sprite = "icons/all_disasters";

milestone_list list_own_milestones(int disaster_index)
{
    auto const& model = live::model();
    milestone_list list;
    for (auto const& milestone : model.m_levels.at(disaster_index))
        list.push_back({model.m_disasters[disaster_index].icon, milestone.m_level,
            get_current_disaster_milestone_description(milestone)});
    return list;
}

milestone_list list_shared_milestones()
{
    milestone_list list;
    for (auto const& milestone : live::model().m_all_levels_reward) {
        // The same test as in get_current_group_milestone_description, so the crystal marks and
        // the text agree.
        bool const is_unpaid = live::world().max_reward_level_reached < milestone.m_level;
        list.push_back({{group_milestone_sprite}, milestone.m_level, get_current_group_milestone_description(milestone),
            is_unpaid && milestone.m_mind_crystals > 0, is_unpaid && milestone.m_power_crystals > 0});
    }
    return list;
}

} // namespace

void milestones_list_controller::show_shared(int disaster_index, int num_reached)
{
    auto const& list = screen_directory::instance->m_achievements_controller->m_milestones_list_controller;
    routine_runner::execute(list->show_and_wait(disaster_index, num_reached));
}

routine milestones_list_controller::show_and_wait(int disaster_index, int num_reached)
{
    begin_showing();
    if (disaster_index == all_disasters) {
        m_title.set("All Disasters Level Milestones");
        m_picture.set({group_milestone_sprite});
        m_milestones = list_shared_milestones();
    } else {
        auto const& disaster = live::model().m_disasters.at(disaster_index);
        m_title.set(localization::localize(disaster.localization_id) + "'s Level Milestones");
        m_picture.set(disaster.icon);
        m_milestones = list_own_milestones(disaster_index);
    }

    int const count = static_cast<int>(m_milestones.size());
    m_unlocked.set(get_progress_text(num_reached, count));
    // Items of the last showing must go before select walks through m_items. Selecting before the
    // rows exist stores m_selected_index, from which fill_row sets the highlight of new items.
    m_items.clear();
    select(num_reached);
    // Rounds up: 9 milestones with 4 in a row give (9 + 3) / 4 = 3 rows, and 8 give 2.
    m_groups->fill<milestones_list_group>((count + row_length - 1) / row_length, rows_in_view,
        [this, num_reached](milestones_list_group& row, int index) { fill_row(row.root(), index, num_reached); });

    co_await appear();
    bind_close();
    co_await wait_until_closed();
    co_await disappear();
    // Rows are kept if the popup is open again by now, since they would belong to the newer
    // showing.
    if (!is_open())
        m_groups->clear();
}

void milestones_list_controller::fill_row(engine::object const& row, int row_index, int num_reached)
{
    // Of 9 milestones, row 2 covers 8 up to min(12, 9), a single item. Items are appended, and
    // select matches them by position, so rows have to be filled from the first onward.
    int const end = std::min((row_index + 1) * row_length, static_cast<int>(m_milestones.size()));
    for (int index = row_index * row_length; index < end; ++index) {
        auto const item = engine::instantiate<milestones_list_item>(row);
        item->fill(m_milestones[index], index < num_reached, [this, index] { select(index); });
        item->select(index == m_selected_index);
        m_items.push_back(item);
    }
}

void milestones_list_controller::select(int index)
{
    m_selected_index = index;
    // Once the last milestone is reached, num_reached equals the size, so nothing is highlighted
    // and the hint appears.
    m_message.set(index < std::ssize(m_milestones) ? m_milestones[index].description : "Select items to show details");
    for (int other = 0; other < std::ssize(m_items); ++other)
        m_items[other]->select(other == index);
}

} // namespace velmora
