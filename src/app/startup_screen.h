#pragma once

#include "common/subscriptions.h"
#include "engine/component.h"
#include "engine/future.h"
#include "engine/widgets.h"

#include <string>

namespace velmora {

class accept_privacy_and_terms_controller;

// The first screen. It brings the services up in order, names each step, and loads the game scene, which then hides
// it. Only a missing connection stops it: every later failure falls back.
class startup_screen : public engine::component {
public:
    static constexpr char layout[] = "app/startup_screen";
    static inline engine::ref<startup_screen> instance;

    explicit startup_screen(engine::object root);

    // Both do nothing once the screen is gone.
    static void loading(float progress, std::string const& message);
    static void hide();

private:
    void on_create() override;
    void on_start() override;

    bool fatal_check_no_internet();
    void copy_id();

    engine::routine start_up();
    engine::routine ask_for_consent();
    engine::routine start_backend();
    engine::routine start_reporting();
    engine::routine identify_player_and_set_clock();
    engine::routine load_game();

    // These go on after the screen is gone.
    static engine::routine request_user_id_and_check_rewards_async();
    static engine::routine initialize_purchaser();
    static void on_send_save();
    static bool is_player_known();

    engine::object m_logo = child("m_logo");
    engine::bar m_progress_bar = child("m_progress_bar");
    engine::object m_progress_bar_holder = child("m_progress_bar_holder");
    engine::text m_loading_message = child("m_loading_message");
    engine::text m_version = child("m_version");
    engine::button m_copy_id_button = child("m_copy_id_button");
    engine::object m_copied = child("m_copied");
    // Made only when there is no connection.
    engine::object m_no_internet;
    engine::lazy<accept_privacy_and_terms_controller> m_accept_privacy_and_terms_controller_android{root()};
    subscriptions m_subscriptions;
    bool backend_ready = false;
    // The steps whose services answer at once all finish in the frame that starts them.
    engine::scope_guard m_answering_within_frame = engine::answer_within_frame();
};

} // namespace velmora
