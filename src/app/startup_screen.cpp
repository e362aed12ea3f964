/*
 * Runs the start-up as one coroutine that walks through five stages, each awaited before the next
 * begins. on_create prepares the engine and the shared objects, and on_start launches the flow
 * only if the connection check passes. The stages share the save through the application and the
 * tunables through the context, so the save is loaded before the first stage. Work that may
 * outlast the screen is handed to routine_runner instead of being awaited here.
 */
#include "app/startup_screen.h"

#include "app/accept_privacy_and_terms_controller.h"
#include "app/analytics.h"
#include "app/application.h"
#include "app/cloud_backend.h"
#include "app/consent.h"
#include "app/internet_connection.h"
#include "app/monetization_hooks.h"
#include "app/network_time.h"
#include "app/notifications.h"
#include "app/remote_config.h"
#include "app/scenes.h"
#include "app/social_network.h"
#include "common/clipboard_extension.h"
#include "common/debug.h"
#include "common/routine_runner.h"
#include "common/ui_bindings.h"
#include "engine/clock.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "model/context.h"
#include "model/save/save_data.h"
#include "online/google_auth_bridge.h"
#include "services/backend.h"
#include "services/services.h"
#include "services/settings.h"

#include <array>

namespace velmora {

namespace {

constexpr int frames_per_second = 59;
// Keeps the low 16 bits of the tick count, so a seed lies between 0 and 65535.
constexpr std::int64_t seed_mask = 0xFFFF;
constexpr double analytics_session_timeout_seconds = 60 * 60;
constexpr double developer_build_pause_seconds = 1;
constexpr double user_id_budget_seconds = 3;
constexpr char loading_game_text[] = "Game: loading";
constexpr char no_internet_layout[] = "app/no_internet_popup";

} // namespace

startup_screen::startup_screen(engine::object root)
    : component(std::move(root))
{
}

void startup_screen::loading(float progress, std::string const& message)
{
    // Progress shows only when the message is empty, and it is printed unscaled in front of the
    // percent sign.
    if (instance)
        instance->m_loading_message.set(message.empty() ? format_text("Loading...{0}%", progress) : message);
}

void startup_screen::hide()
{
    if (instance)
        std::exchange(instance, {})->destroy();
}

void startup_screen::on_create()
{
    instance = this;
    m_version.set("Version " + services::settings().app_version);
    button_extensions::on_click(m_copy_id_button, m_subscriptions, [this] { copy_id(); });
    // With the popup up, the set-up below is skipped. That is sound only because on_start then
    // finds the same popup and does not launch the flow that relies on it.
    if (fatal_check_no_internet())
        return;

    engine::random::seed(static_cast<std::uint32_t>(date_time::local_now().ticks() & seed_mask));
    engine::time::set_target_frame_rate(frames_per_second);
    application::instance().first_time_initialize();
    routine_runner::create();
    network_time::create();
}

void startup_screen::on_start()
{
    if (!fatal_check_no_internet())
        start_routine(start_up());
}

// The popup doubles as the flag: once it exists, later calls return true without testing the
// connection again, even if it has come back. Asking in both on_create and on_start also catches a
// connection lost between the two.
bool startup_screen::fatal_check_no_internet()
{
    if (!m_no_internet && !internet_connection::valid()) {
        m_no_internet = engine::instantiate(no_internet_layout, root());
        button_extensions::on_click(engine::button(m_no_internet.child("m_no_internet_ok")), m_subscriptions, [] {
            engine::device::quit();
            debug::error("Quit");
        });
        m_no_internet.set_active(true);
        m_logo.set_active(false);
        m_progress_bar_holder.set_active(false);
    }
    return static_cast<bool>(m_no_internet);
}

// Lets a player whose start-up hangs tell support who they are.
void startup_screen::copy_id()
{
    // The button is wired from on_create on, but a click does nothing until start_reporting sets
    // this flag.
    if (!backend_ready)
        return;
    clipboard_extension::copy_to_clipboard(context::current().m_user_id.m_value);
    m_copied.set_active(true);
}

engine::routine startup_screen::start_up()
{
    debug::log(format_text("Device {0}, version {1}, data folder {2}", engine::device::id(),
        services::settings().app_version, engine::preferences::folder()));
    loading(0, "Initialize Save Data");
    application::instance().initialize_save_data();

    constexpr std::array stages{&startup_screen::ask_for_consent, &startup_screen::start_backend,
        &startup_screen::start_reporting, &startup_screen::identify_player_and_set_clock, &startup_screen::load_game};
    double begun = 0;
    for (auto const stage : stages) {
        // Counts a stage as it begins, not as it ends: with five stages the bar shows 0.2, 0.4 and
        // so on, and is already full while load_game runs.
        m_progress_bar.set_fill(++begun / stages.size());
        co_await (this->*stage)();
    }
}

// This comes before remote configuration, so it sees only the built-in tunables.
engine::routine startup_screen::ask_for_consent()
{
    auto& app = application::instance();
    // A reference into the save, held across the dialog below, so the application's data must not
    // be replaced while the dialog is open.
    auto& policy_accepted = app.data->system.policy_accepted;
    if (context::current().m_config.show_policy_dialog && !policy_accepted) {
        m_logo.set_active(false);
        co_await m_accept_privacy_and_terms_controller_android->show_and_wait();
        m_logo.set_active(true);
        policy_accepted = true;
        // Saved here and not at the end of start-up, because the later stages can wait for long.
        app.save();
        analytics::log_event("policy_accepted");
    }

    // After the dialog the flag is true, so this holds only when the tunables switched the dialog
    // off and no acceptance is stored.
    bool const reset_previous_consent = !policy_accepted;
    if (reset_previous_consent)
        app.save();
    co_await consent::show_consent_form_if_needed_and_wait();
    monetization_hooks::get().start_ad_mediation(reset_previous_consent);
}

engine::routine startup_screen::start_backend()
{
    debug::log("Online services: starting");
    auto const started = co_await services::get().backend().start_online_services("production");
    // A failure is only logged; the stages that follow run either way.
    debug::log(started.ok() ? "Online services: started" : "Online services: " + started.error());

    loading(0, services::settings().social_network_name + ": initialize");
    social_network::initialize();

    loading(0, services::settings().backend_name + ": initialize");
    auto& tunables = context::current().m_config;
    services::remote_values defaults;
    // The defaults are collected first because yield_initialize takes them over, and the tunables
    // read the remote configuration only after that call has been awaited.
    tunables.add_defaults(defaults);
    co_await cloud_backend::yield_initialize(analytics_session_timeout_seconds, std::move(defaults));

    loading(0, "RemoteConfig: Setup");
    tunables.initialize(services::get().remote_config());
    if (tunables.developer_build) {
        m_version.set(m_version.get() + " DEV Build");
        co_await engine::wait_seconds(developer_build_pause_seconds);
    }
}

engine::routine startup_screen::start_reporting()
{
    loading(0, "Analytics: initialize");
    analytics::initialize();
    analytics::log_event("analytics_is_ready");
    if (remote_config::fetch_failed())
        analytics::log_event("remote_config_fetch_failed");

    google_auth_bridge::initialize();
    analytics::log_event("apple_auth_wrapper_initialize_done");
    // From here on copy_id answers clicks.
    backend_ready = true;
    co_await notifications::initialize();
}

engine::routine startup_screen::identify_player_and_set_clock()
{
    loading(0, loading_game_text);
    analytics::log_event("request_firebase_user_id");
    // Runs apart from this stage, so the request goes on when the time budget below runs out and
    // can still identify the player later.
    routine_runner::execute(request_user_id_and_check_rewards_async());

    // Asked at once and then every frame, so a player who is known at once costs no frame.
    double const deadline = engine::time::now() + user_id_budget_seconds - engine::time::delta();
    co_await engine::wait_until([deadline] { return is_player_known() || engine::time::now() > deadline; });

    auto& clock = network_time::instance();
    // Reached with or without a known player, so the clock is told which case it is.
    routine_runner::execute(clock.sync_time(is_player_known()));
    // This wait has no deadline of its own: start-up goes on only once the clock reports that it
    // has settled.
    co_await engine::wait_until([&clock] { return clock.is_settled(); });
}

engine::routine startup_screen::load_game()
{
    // The clock's last percentage would otherwise stand under a full bar for the whole load.
    loading(0, loading_game_text);
    // Not awaited, because it waits for another service without a time limit and would hold back
    // the game scene.
    routine_runner::execute(initialize_purchaser());
    auto const& clock = network_time::instance();
    analytics::log_event("game_loading_started");
    analytics::log_event(format_text("game_loading_started_1_{0}", clock.is_fetched()));
    analytics::log_event(format_text("game_loading_started_0_{0}", clock.is_used_local_time()));
    co_await engine::load_scene(scenes::game);
}

} // namespace velmora
