/*
 * Binds a handler to each row of the menu on every showing and then opens the popup. Most rows go
 * through bind_window(), which starts the routine of another window and closes the menu, and they
 * reach that window through the shared disasters_controller instance. The remaining rows close
 * first, check the world or change the model themselves. Rows that depend on tunables or on the
 * state of the world are switched on or off before the popup opens, so their visibility is settled
 * once per showing.
 */
#include "screens/meta/menu_controller.h"

#include "app/application.h"
#include "app/consent.h"
#include "common/helpers.h"
#include "common/text_format.h"
#include "milestones_statistics/achievements_controller.h"
#include "model/live.h"
#include "model/logic.h"
#include "screens/main/dark_energy_controller.h"
#include "screens/main/disasters_controller.h"
#include "screens/main/disasters_info_controller.h"
#include "screens/main/energy_info_controller.h"
#include "screens/main/equivalent_controller.h"
#include "screens/main/game_over_controller.h"
#include "screens/main/upgrades_controller.h"
#include "screens/main/worlds_controller.h"
#include "screens/meta/managers_controller.h"
#include "screens/meta/settings_controller.h"
#include "screens/meta/stuck_controller.h"
#include "services/ad_mediation.h"
#include "services/services.h"
#include "shop/shop_controller.h"
#include "ui/about_music_controller.h"
#include "ui/common_congrats.h"
#include "ui/log_controller.h"
#include "ui/popups2.h"

namespace velmora {

namespace {

// The row names are built from this count, m_world_button_0 to m_world_button_2, and the same
// index is used as the universe's number.
constexpr int universe_rows = 3;
constexpr double developer_boost = 1e10;

screen_directory& screens()
{
    return *disasters_controller::instance;
}

// The consent form is started but not awaited, so the log window is created without waiting for
// the player's answer.
routine show_consent_form_and_log()
{
    if (consent::is_consent_form_available())
        routine_runner::execute(consent::show_consent_form_if_needed_and_wait());
    return popups2::instance->create_new<log_controller>()->show_and_wait();
}

} // namespace

routine menu_controller::show()
{
    begin_showing();
    bind_close();
    bind_windows();
    bind_optional_rows();
    bind_universe_rows();
    bind_developer_rows();
    co_await open();
}

// Waits for the menu to be hidden before the dark energy window starts to show. Rows bound with
// bind_window() overlap instead: their window is started before the menu closes.
routine menu_controller::hide_and_show_dark_energy()
{
    co_await hide();
    co_await screens().m_dark_energy_controller->show();
}

void menu_controller::bind_windows()
{
    bind_window("m_managers_button", [] { return screens().m_managers_controller->show(); });
    bind_window("m_upgrades_button", [] { return screens().m_upgrades_controller->show(); });
    bind_window("m_energy_levels_button", [] { return screens().m_achievements_controller->show(); });
    bind_window("m_shop_button", [] { return screens().m_shop_controller->show(); });
    bind_window("m_disasters_button", [] { return screens().m_disasters_info_controller->show(); });
    bind_window("m_energy_button", [] { return screens().m_energy_info_controller->show_and_wait(); });
    bind_window("m_equivalent_button", [] { return screens().m_equivalent_controller->show(); });
    bind_window("m_settings_button", [] { return screens().m_settings_controller->show_and_wait(); });
    bind_click(child("m_time_button"), [this] { routine_runner::execute(hide_and_show_dark_energy()); });
    bind_silent(child("m_worlds_button"), [this] {
        close();
        routine_runner::execute(screens().m_worlds_controller->show());
    });
}

void menu_controller::bind_optional_rows()
{
    child("m_about_music_button").set_active(live::tunables().show_about_music_dialog);
    bind_window("m_about_music_button", [this] { return m_about_music_controller->show(); });

    child("m_reset_if_stuck_button").set_active(stuck_controller::show_reset_if_stuck());
    bind_window("m_reset_if_stuck_button", [this] { return m_stuck_controller->show(); });

    auto const game_over_row = child("m_game_over_reset_button");
    // Offered when the current world is over and the new way of resetting is switched off; either
    // condition alone keeps the row hidden. The handler is bound in both cases.
    game_over_row.set_active(live::world().is_game_over && !live::tunables().use_new_world_reset_way);
    bind_click(game_over_row, [this] {
        close();
        game_over_controller::ask_and_reset_game([] {}, [] {});
    });
}

// The layout keeps these rows hidden, since players travel through the universes window.
void menu_controller::bind_universe_rows()
{
    for (int index = 0; index < universe_rows; ++index) {
        bind_silent(child("m_world_button_" + to_text(index)), [this, index] {
            // A tap on a locked universe does nothing and leaves the menu open.
            if (!live::model().is_world_unlocked(index))
                return;
            // Dropped before the change of world starts, so that nothing held in these
            // subscriptions reacts while it runs.
            m_subscriptions.cancel();
            routine_runner::execute(application::instance().change_world(index));
        });
    }
    bind_window(
        "m_test_button", [] { return common_congrats::show_shared("Worlds are coming soon! Please stay with us."); });
}

// Hidden too; a developer shows them in the layout.
void menu_controller::bind_developer_rows()
{
    bind_click(child("m_boost_button"), [] {
        // A reference into the world, so the assignment below changes the live value. Adding one
        // first lets a multiplier of 0 grow too: 0 becomes 1e10, and the next tap makes it about
        // 1e20.
        auto& multiplier = live::world().permanent_multipliers;
        multiplier = helpers::clamped((multiplier + 1) * developer_boost);
    });
    bind_window("m_log_button", show_consent_form_and_log);
    bind_click(child("m_log_button2"), [this] {
        services::get().ads().show_debugger();
        close();
    });
}

// The function is kept in the handler and called at each tap, not while binding, so a window is
// asked for only when it is wanted. Its routine is started without being awaited, and close()
// follows at once.
void menu_controller::bind_window(std::string_view row, std::function<routine()> show_window)
{
    bind_click(child(row), [this, show_window = std::move(show_window)] {
        routine_runner::execute(show_window());
        close();
    });
}

} // namespace velmora
