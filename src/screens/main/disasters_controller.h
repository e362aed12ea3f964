#pragma once

#include "common/routine_runner.h"
#include "common/subscriptions.h"
#include "engine/widgets.h"
#include "model/hooks.h"
#include "screens/main/main_screen_cover.h"
#include "ui/screen_directory.h"

#include <array>

namespace velmora {

class bottom_panel_button_controller;
class disaster_list;
class energy_level_notification;
class main_header;

// The main screen, made anew with each load of the game scene. It advances the model every frame, opens the automatic
// popups, and is the hub through which the model and the other screens reach the shared ones.
class disasters_controller final : public screen_directory, public screen_hooks {
public:
    static constexpr std::string_view layout = "screens/main/disasters_controller";
    static inline engine::ref<disasters_controller> instance;

    // Makes the model of the current universe, which the screen and its widgets read from their first moment.
    static void new_logic();

    explicit disasters_controller(engine::object root);

    // The gate of every automatic popup: no popup, ad, purchase or offline bonus is under way.
    bool is_main_screen_only() const override;

    void close_others();
    void on_sliding_window_self_closed() override;
    // Makes the tabs, the header and the rows take no taps for as long as the guard lives.
    engine::scope_guard block_input();

    bool m_has_focus = true;
    bool m_ticked = false;
    bool m_game_initialized = false;
    subscriptions m_subscriptions;
    subscriptions m_ad_subscriptions;

    engine::ref<disaster_list> const m_disaster_list;
    engine::ref<energy_level_notification> const m_energy_level_notification;

    using tab = engine::ref<bottom_panel_button_controller>;
    tab const m_statistics_button;
    tab const m_boosts_button;
    tab const m_upgrades_button;
    tab const m_villains_button;
    tab const m_multivers_button;
    tab const m_time_travel_button;
    std::array<tab, 6> const m_bottom_buttons;

    // Above the bottom panel and beneath the popups.
    engine::object const m_tutorial_layer = child("m_tutorial_layer");
    engine::button m_tutorial_run_button;
    engine::button m_tutorial_upgrade_button;
    engine::button m_tutorial_buy_button;

private:
    void on_start() override;
    void on_frame() override;
    void on_late_frame() override;
    void on_focus(bool focus) override { on_focus(focus, false); }
    void on_pause(bool paused) override { on_focus(!paused, true); }
    void on_destroy() override;
    int order() const override;

    void on_focus(bool focus, bool from_pause);
    routine start();
    void show_universe();

    // The bottom panel: disasters_controller_tabs.cpp
    void bind_tabs();
    void update_tabs();
    template <typename Window>
    void bind_tab(tab const& button, engine::lazy<Window> const& window);

    // What the screen does by itself: disasters_controller_activities.cpp
    routine tick_activities();
    void upload_when_due();
    routine settle_cloud_copy();
    routine show_pending_reward();
    routine remind_of_disaster_boosts();
    routine remind_of_free_reward(int slot, float* passes);
    routine show_startup_windows();
    routine ask_for_rating();
    routine wait_for_turn();
    engine::wait_while wait_for_gate() const;

    // What the model asks for: disasters_controller_hooks.cpp
    bool has_focus() const override { return m_has_focus; }
    bool is_processing_offline_earnings() const override;
    void on_model_ticked() override { m_ticked = true; }
    void show_level_toast(std::string const& message) override;
    void show_crystal_reward(int mind_crystals, int power_crystals, bool then_interstitial) override;
    void show_game_over() override;
    routine show_offline_earnings() override;
    routine show_equivalent(std::string message, engine::sprite icon) override;
    routine wait_for_connection() override;

    engine::ref<main_header> const m_header;
    main_screen_cover m_cover{{child("m_disaster_list"), child("m_header/m_old_numbers_format_holder"),
        child("m_header/m_new_numbers_format_holder"), child("m_header/m_dark_energy")}};
    engine::object const m_input_blocker = child("m_input_blocker");
    int m_input_blocks = 0;
    engine::object const m_free_time_warp_lable_notification = child("m_free_time_warp_lable_notification");

    bool is_showing_startup_windows = true;
    bool cloud_sync_started = false;
    float m_disaster_boost_remainder_timer = 0;
    float m_free_reward_remainder_timer = 0;
    std::array<float, 3> m_free_reward_remainder_timers{};
};

} // namespace velmora
