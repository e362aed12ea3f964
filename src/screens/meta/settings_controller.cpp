/*
 * Binds the rows of the settings window on each showing and waits until it is closed. A tap on a
 * switch flips the value in the live document, runs an optional follow-up and saves, while a
 * subscription to the same value updates the look of the switch. The other rows open links, copy
 * the user's id or start further windows, and bind_row() shows or hides those that are
 * conditional. hide() offers an interstitial ad once the window has disappeared.
 */
#include "screens/meta/settings_controller.h"

#include "account/connect_account_controller.h"
#include "app/application.h"
#include "app/google_play_games.h"
#include "app/notifications.h"
#include "app/shop_access.h"
#include "common/clipboard_extension.h"
#include "common/debug.h"
#include "common/text_format.h"
#include "engine/device.h"
#include "model/live.h"
#include "model/logic.h"
#include "screens/main/disasters_controller.h"
#include "screens/meta/cheats_controller.h"
#include "ui/toggle_button_controller.h"
#include "ui/yes_no_dialog.h"

namespace velmora {

namespace {

void log_switch(std::string_view name, bool on)
{
    debug::log(format_text("application.instance.data.{0}:{1}", name, on));
}

routine ask_to_reset()
{
    return disasters_controller::instance->m_yes_no_dialog->show_and_wait(
        "The action resets your progress but remains all kind of Crystals, Permanent Multiplier and Warps. "
        "Do you want to reset?",
        [](yes_no_dialog::result_type answer) {
            // Any other answer leaves the progress as it is.
            if (answer == yes_no_dialog::result_type::yes)
                live::model().reset_from_settings(false);
        });
}

} // namespace

routine settings_controller::show_and_wait()
{
    begin_showing();
    // copy_id() shows this mark and does not hide it again, so each showing starts by clearing it.
    m_copied.set_active(false);
    m_user_id.set(context::current().m_user_id.m_value);
    bind_close();
    bind_toggles();
    bind_links();
    bind_optional_rows();
    bind_games_service_rows();
    co_await open_and_wait();
}

routine settings_controller::hide()
{
    co_await disappear();
    co_await shop_access::get().offer_interstitial();
}

void settings_controller::copy_id()
{
    clipboard_extension::copy_to_clipboard(context::current().m_user_id.m_value);
    m_copied.set_active(true);
}

routine settings_controller::start_google_play_games_auth()
{
    co_await context::current().m_user_id.request_user_id(true);
    // Reads the state again after the request instead of assuming success, so a failed sign-in
    // leaves the switch off.
    show_games_service_state();
}

void settings_controller::bind_toggles()
{
    bind_toggle("m_sounds", &system_save_data::sounds, [](bool on) { log_switch("sounds", on); });
    bind_toggle("m_music", &system_save_data::music, [](bool on) { log_switch("music", on); });
    bind_toggle("m_vibrations", &system_save_data::vibrations);
    bind_toggle("m_scientific_notation", &system_save_data::scientific_notation);
    bind_toggle("m_notifications", &system_save_data::notifications, [](bool on) {
        notifications::instance().clear();
        log_switch("notifications", on);
    });
    // A subscription, unlike the follow-up above, also reacts when something other than this row
    // changes the value.
    live::document().system.notifications.subscribe(
        m_subscriptions, [](bool) { notifications::instance().on_enabled_or_disabled(); });
}

// The setting is a pointer to a member of system_save_data, so one method serves all the switches.
// The follow-up may be left empty, as it is for vibrations, and receives the value after the flip:
// sounds that were on give false.
void settings_controller::bind_toggle(std::string_view row, setting which, std::function<void(bool)> after_flip)
{
    auto const toggle = child<toggle_button_controller>(row);
    (live::document().system.*which).subscribe(m_subscriptions, [toggle](bool on) { toggle->set_state(on); });
    bind_click(toggle->root(), [which, after_flip = std::move(after_flip)] {
        // Looked up again at each tap, so the handler holds no reference into the document.
        auto& value = live::document().system.*which;
        value.toggle();
        if (after_flip)
            after_flip(value.data());
        live::save();
    });
}

void settings_controller::bind_links()
{
    auto const& tunables = live::tunables();
    bind_click(child("m_rate"), [this] { m_links.open(application::get_store_write_review_url()); });
    bind_click(child("m_support"), [this] { m_links.open(application::instance().get_mailus_url()); });
    bind_click(child("m_copy_id"), [this] { copy_id(); });
    // The count must exceed the limit: with a limit of 5, the row appears from a count of 6. The
    // handler fetches the tunables itself, as the local reference is gone by the time of a tap.
    bind_row("m_discord_server",
        tunables.use_discord && live::common().sessions_count > tunables.sessions_count_for_discord,
        [this] { m_links.open(live::tunables().discord_server_url); });
}

void settings_controller::bind_optional_rows()
{
    auto const& tunables = live::tunables();
    bind_row("m_cheats", tunables.developer_build,
        [this] { routine_runner::execute(m_cheats_controller->show_and_wait()); });
    bind_row("m_connect_account", tunables.use_connect_account,
        [] { routine_runner::execute(disasters_controller::instance->m_connect_account_controller->show_and_wait()); });
    // This window is closed before the question is asked. The dialog belongs to
    // disasters_controller, so it does not need this window to stay open.
    bind_row("m_reset", tunables.show_reset_button, [this] {
        close();
        routine_runner::execute(ask_to_reset());
    });
}

// Not offered while the game is tied to no games service.
void settings_controller::bind_games_service_rows()
{
    show_games_service_state();
    // Starts a sign-in only; a tap while already signed in does nothing.
    bind_row("m_google_play_games", false, [this] {
        if (!google_play_games::is_authenticated())
            routine_runner::execute(start_google_play_games_auth());
    });
    bind_row("m_achievements", false, google_play_games::show_achievements_ui);
}

// Binds the handler even when the row is hidden, so the row must exist in the layout either way.
void settings_controller::bind_row(std::string_view row, bool is_offered, action handler)
{
    child(row).set_active(is_offered);
    bind_click(child(row), std::move(handler));
}

void settings_controller::show_games_service_state()
{
    child<toggle_button_controller>("m_google_play_games")->set_state(google_play_games::is_authenticated());
}

} // namespace velmora
