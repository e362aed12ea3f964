/*
 * Gathers a scene's windows and popups behind one component that other code reaches through a
 * static reference. The constructor looks up two layer objects, and each lazy member is given one
 * of them: the first group takes m_windows and the later groups take m_popups. The window types
 * are only declared here, so including this header does not pull in theirs. Two confirmation
 * prompts run through the shared dialog, and the class stays abstract until a subclass handles a
 * sliding window that closes itself.
 */
#pragma once

#include "common/routine_runner.h"
#include "engine/component.h"

#include <cstdint>

namespace velmora {

// Every window and popup that the main screen shares with the rest of the game. Each is built when it is first used.
// It lies beneath the screens, the shop and the account windows, so that each of them reaches the others through it
// rather than through the main screen, which is its only implementation.
class screen_directory : public engine::component {
public:
    // Set by the constructor, so it is empty until a directory is made, and a later directory
    // replaces it.
    static inline engine::ref<screen_directory> instance;

    explicit screen_directory(engine::object root)
        : component(std::move(root))
        , m_windows(child("m_windows"))
        , m_popups(child("m_popups"))
    {
        // The subclass part is not built yet at this point, so on_sliding_window_self_closed()
        // must not be called through the reference until construction has ended.
        instance = this;
    }

    // This only asks: no crystals are deducted here, so the caller has to act on the result.
    task<bool> show_prompt_spending_mind_crystals_and_wait(std::int64_t amount);
    // The question names no booster, so the caller must keep track of which one the answer
    // concerns.
    task<bool> show_prompt_use_booster_in_this_universe();
    // A sliding window that closes by itself lets the main screen select no tab.
    virtual void on_sliding_window_self_closed() = 0;

    // The layer of the sliding windows, beneath the bottom panel, and that of the popups, above it.
    engine::object const m_windows;
    // Both layers must stay declared above the lazy members. Members are built in declaration
    // order, whatever the initialiser list says, and each lazy one receives its layer as it is
    // built.
    engine::object const m_popups;

    // The word class inside the template argument declares the type in this namespace, so no
    // include is needed here. A misspelt name therefore introduces a new incomplete type, and the
    // mistake shows only where the complete type is needed.
    engine::lazy<class achievements_controller> m_achievements_controller{m_windows};
    engine::lazy<class boosters_controller> m_boosters_controller{m_windows};
    engine::lazy<class upgrades_controller> m_upgrades_controller{m_windows};
    engine::lazy<class managers_controller> m_managers_controller{m_windows};
    engine::lazy<class worlds_controller> m_worlds_controller{m_windows};
    engine::lazy<class dark_energy_controller> m_dark_energy_controller{m_windows};

    // Both prompts above go through this one dialog, so they share whatever state it holds.
    engine::lazy<class yes_no_dialog> m_yes_no_dialog{m_popups};
    engine::lazy<class common_energy_congrats> m_common_energy_congrats{m_popups};
    // One object serves every caller: its show() sets title and text again each time, so no
    // caller's words carry over to the next.
    engine::lazy<class common_info_controller> m_common_info_controller{m_popups};
    engine::lazy<class reward_receive_controller> m_reward_receive_controller{m_popups};

    // The layer in braces is the choice to make when adding a member: m_popups puts it above the
    // bottom panel, m_windows beneath it.
    engine::lazy<class game_over_controller> m_game_over_controller{m_popups};
    engine::lazy<class energy_concentrator_controller> m_energy_concentrator_controller{m_popups};
    engine::lazy<class create_power_crystals_animation> m_create_power_crystals_animation{m_popups};
    engine::lazy<class create_reality_crystals_animation> m_create_reality_crystals_animation{m_popups};
    engine::lazy<class warps_controller> m_warps_controller{m_popups};
    engine::lazy<class world_ready_to_unlock_message_controller> m_world_ready_to_unlock_message_controller{m_popups};
    engine::lazy<class disaster_boost_controller> m_disaster_boost_controller{m_popups};
    engine::lazy<class equivalent_controller> m_equivalent_controller{m_popups};
    engine::lazy<class disasters_info_controller> m_disasters_info_controller{m_popups};
    engine::lazy<class energy_info_controller> m_energy_info_controller{m_popups};

    engine::lazy<class menu_controller> m_menu_controller{m_popups};
    engine::lazy<class settings_controller> m_settings_controller{m_popups};
    engine::lazy<class speed_boost_for_crystals_controller> m_speed_boost_for_crystals_controller{m_popups};
    // This and the crystals variant below are distinct types in separate members, each with its
    // own first use.
    engine::lazy<class profit_boost_controller_old> m_profit_boost_controller_old{m_popups};
    engine::lazy<class profit_boost_for_crystals_controller> m_profit_boost_for_crystals_controller{m_popups};
    engine::lazy<class reality_crystals_creator_controller> m_reality_crystals_creator_controller{m_popups};
    engine::lazy<class permanent_multiplier_info_controller> m_permanent_multiplier_info_controller{m_popups};
    engine::lazy<class power_crystal_info_controller> m_power_crystal_info_controller{m_popups};
    engine::lazy<class reality_crystal_info_controller> m_reality_crystal_info_controller{m_popups};
    engine::lazy<class snail_accelerator_info_controller> m_snail_accelerator_info_controller{m_popups};
    engine::lazy<class time_travel_animation> m_time_travel_animation{m_popups};
    engine::lazy<class time_warp_animation> m_time_warp_animation{m_popups};
    engine::lazy<class event_controller> m_event_controller{m_popups};
    engine::lazy<class rate_app_controller> m_rate_app_controller{m_popups};

    engine::lazy<class shop_controller> m_shop_controller{m_popups};
    engine::lazy<class special_offer_controller> m_special_offer_controller{m_popups};
    engine::lazy<class first_time_buyer_special_offer_controller> m_first_time_buyer_special_offer_controller{m_popups};
    engine::lazy<class ad_opening_message_controller> m_ad_opening_message_controller{m_popups};
    engine::lazy<class after_offline_controller> m_after_offline_controller{m_popups};
    engine::lazy<class free_reward_controller> m_free_reward_controller{m_popups};
    engine::lazy<class boost_controller> m_boost_controller{m_popups};
    engine::lazy<class black_hole_controller> m_black_hole_controller{m_popups};
    engine::lazy<class black_hole_animation> m_black_hole_animation{m_popups};

    engine::lazy<class connect_account_controller> m_connect_account_controller{m_popups};
    engine::lazy<class choose_local_data_controller> m_choose_local_data_controller{m_popups};
    engine::lazy<class choose_cloud_save_data_source_controller> m_choose_cloud_save_data_source_controller{m_popups};
    engine::lazy<class restart_app_required_controller> m_restart_app_required_controller{m_popups};
    engine::lazy<class account_deletion_controller> m_account_deletion_controller{m_popups};
    engine::lazy<class account_was_deleted_controller> m_account_was_deleted_controller{m_popups};
    engine::lazy<class recent_login_required_controller> m_recent_login_required_controller{m_popups};
    engine::lazy<class log_out_account_controller> m_log_out_account_controller{m_popups};
    engine::lazy<class account_controller> m_account_controller{m_popups};
    engine::lazy<class enter_account_controller> m_enter_account_controller{m_popups};
    engine::lazy<class create_account_controller> m_create_account_controller{m_popups};
    engine::lazy<class forgot_password_controller> m_forgot_password_controller{m_popups};
    // Members are destroyed in reverse order, so this one goes first and the two layer handles
    // outlast all the lazy members.
    engine::lazy<class post_password_reset_controller> m_post_password_reset_controller{m_popups};
};

} // namespace velmora
