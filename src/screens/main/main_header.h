/*
 * Holds the widgets of the main screen's top bar and the calls that drive them. set_up takes a
 * subscription bag for the buttons, and update_ui repaints the bar, partly through the four show_
 * methods. The class stores widgets and no game values, so each refresh starts from the live data.
 */
#pragma once

#include "common/routine_runner.h"
#include "common/subscriptions.h"
#include "engine/component.h"
#include "engine/widgets.h"

#include <array>

namespace velmora {

// The top of the main screen: its shortcuts with their countdowns, the next equivalent and the buy mode. The balances
// in it keep themselves current.
class main_header : public engine::component {
public:
    using component::component;

    // Shows the variants that the tunables choose, and binds the buttons through the main screen's bag.
    void set_up(subscriptions& bag);
    void update_ui();

private:
    // Implemented in main_header_buttons.cpp, together with the handler below.
    void bind_buttons(subscriptions& bag);
    routine on_quick_time_warp_button();

    void show_free_rewards();
    void show_offers();
    void show_equivalent();
    void show_boosts();

    // Hidden together with the time warp holder during the tutorial.
    engine::object m_indicators_holder = child("m_indicators_holder");
    engine::object m_quick_time_warp_holder = child("m_quick_time_warp_holder");
    engine::text m_warps_count = child("m_warps_count");
    engine::text m_upgrade_type_text = child("m_upgrade_type_text");

    // The position is the slot number that free_reward_controller::is_on_offer takes, and the
    // matching button's name ends in it. Another slot therefore also needs another
    // m_free_reward_button_ child.
    std::array<engine::object, 3> m_free_reward_holders{
        child("m_free_reward_holder_0"), child("m_free_reward_holder_1"), child("m_free_reward_holder_2")};
    // Takes the place of the three slots when free rewards are not separated.
    engine::object m_free_reward_holder = child("m_free_reward_holder");
    engine::text m_free_reward_timer = child("m_free_reward_timer");

    engine::object m_special_offer_holder = child("m_special_offer_holder");
    engine::text m_special_offer_timer = child("m_special_offer_timer");
    engine::object m_first_time_buyer_special_offer_holder = child("m_first_time_buyer_special_offer_holder");
    engine::text m_first_time_buyer_special_offer_timer = child("m_first_time_buyer_special_offer_timer");

    engine::image m_equivalent_icon = child("m_equivalent_icon");
    engine::bar m_equivalent_progress = child("m_equivalent_progress");

    engine::object m_speed_boost_holder = child("m_speed_boost_holder");
    engine::object m_boost_timer_holder = child("m_boost_timer_holder");
    engine::text m_boost_timer = child("m_boost_timer");
    engine::object m_profit_boost_holder = child("m_profit_boost_holder");
    // This one is active while no profit boost runs, and the next one while a boost is running.
    engine::object m_profit_boost_first_time_holder = child("m_profit_boost_first_time_holder");
    engine::object m_profit_boost_add_time_holder = child("m_profit_boost_add_time_holder");
    engine::text m_profit_boost_icon_lable = child("m_profit_boost_icon_lable");
    engine::text m_profit_boost_timer = child("m_profit_boost_timer");
};

} // namespace velmora
