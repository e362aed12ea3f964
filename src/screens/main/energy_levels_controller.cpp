/*
 * Opens the milestone window with its two lists and shows the levels tab first. The lists are
 * filled before open(), and both tabs subscribe before one is selected. Hiding tells
 * disasters_controller first and then waits for the window to disappear.
 */
#include "screens/main/energy_levels_controller.h"

#include "model/live.h"
#include "model/logic.h"
#include "screens/main/disasters_controller.h"
#include "screens/main/energy_level_item_controller.h"
#include "screens/main/energy_level_reward_item_controller.h"

#include <vector>

namespace velmora {

routine energy_levels_controller::show()
{
    begin_showing();
    bind_close();
    energy_level_item_controller::fill_list(m_levels, energy_level_item_controller::next_level::hidden);
    fill_rewards();
    m_tab_button_levels->subscribe(m_subscriptions);
    m_tab_button_rewards->subscribe(m_subscriptions);
    m_tab_button_levels->select();
    co_await open();
}

routine energy_levels_controller::hide()
{
    disasters_controller::instance->on_sliding_window_self_closed();
    co_await disappear();
}

void energy_levels_controller::fill_rewards() const
{
    constexpr int rows_in_view = 12;

    // A copy, because entries without crystals are erased from it and the model's table must keep
    // them.
    auto rewards = live::model().m_all_levels_reward;
    std::erase_if(
        rewards, [](auto const& reward) { return reward.m_mind_crystals == 0 && reward.m_power_crystals == 0; });
    // The callback owns its own copy, since rewards is a local.
    m_rewards->fill<energy_level_reward_item_controller>(static_cast<int>(rewards.size()), rows_in_view,
        [rewards](energy_level_reward_item_controller& row, int index) { row.fill(rewards[index]); });
}

} // namespace velmora
