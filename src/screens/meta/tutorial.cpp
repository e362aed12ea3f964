#include "screens/meta/tutorial.h"

#include "app/analytics.h"
#include "app/shop_access.h"
#include "common/debug.h"
#include "common/localization.h"
#include "model/live.h"
#include "model/logic.h"
#include "screens/main/disaster_list.h"
#include "screens/main/disasters_controller.h"
#include "screens/meta/managers_controller.h"
#include "screens/meta/tutorial_cue.h"
#include "screens/meta/tutorial_message_controller.h"
#include "screens/widgets/bottom_panel_button_controller.h"
#include "ui/click_filter_helper.h"

#include <algorithm>

namespace velmora {

namespace {

// The values of `tutorial_step`.
enum step : int { running, levelling_up, buying, levelup_hint, hiring, done };

constexpr double energy_to_level_up = 5;
constexpr double energy_to_buy = 61;
constexpr double villain_price_margin = 1.1;
constexpr int most_disasters_of_a_beginner = 2;
constexpr std::int64_t seconds_as_a_beginner = 300;
constexpr double seconds_before_hint = 0.2;
constexpr double seconds_for_window_to_slide_in = 0.5;

disasters_controller& main_screen()
{
    return *disasters_controller::instance;
}

bool is_at(step wanted)
{
    return live::common().tutorial_step == wanted;
}

void advance_to(step next)
{
    live::common().tutorial_step = next;
    live::save();
}

bool is_beginner()
{
    auto const active = std::ranges::count_if(live::world().disasters, &world_save_data::disaster_desc::active);
    return active <= most_disasters_of_a_beginner
        && live::now() - live::common().first_open_time <= seconds_as_a_beginner;
}

void make_tabs_available(bool available)
{
    for (auto const& tab : main_screen().m_bottom_buttons)
        tab->available(available);
}

bool can_afford(double price)
{
    return live::world().energy >= price;
}

// At the price that the button charges, which depends on the buy mode.
bool can_level_up_first_disaster()
{
    int const count = live::model().get_num_upgrades(0, live::disaster(0).level);
    return count > 0 && can_afford(live::model().get_price_of_levels(0, count));
}

bool has_second_disaster()
{
    return live::disaster(1).active;
}

double energy_for_second_disaster()
{
    return has_second_disaster() ? energy_to_buy : std::max(energy_to_buy, live::model().get_price_of_levels(1, 1));
}

// A window that is open lies beneath the filter, where it would hide the control and could not be closed.
bool is_ready_to_spend(double energy)
{
    return can_afford(energy) && main_screen().is_main_screen_only();
}

double price_of_first_villain()
{
    return live::model().m_villains.at(0).price;
}

bool has_villain()
{
    return live::model().has_any_villain();
}

} // namespace

tutorial::tutorial(engine::object root)
    : component(std::move(root))
    , m_filter(child<click_filter_helper>("m_filter"))
    , m_popups_filter(child<click_filter_helper>("m_popups_filter"))
    , m_cue(child<tutorial_cue>("m_cue"))
    , m_levelup_hint(child<tutorial_message_controller>("m_levelup_hint"))
    , m_disasters_message(child<tutorial_message_controller>("m_disasters_message"))
    , m_upgrade_message(child<tutorial_message_controller>("m_upgrade_message"))
{
    instance = this;
}

void tutorial::on_start()
{
    start_routine(run());
}

void tutorial::stop()
{
    set_active(false);
    live::common().tutorial_step = done;
    finish();
}

bool tutorial::is_due()
{
    return live::common().world_index == 0 && live::common().tutorial;
}

routine tutorial::run()
{
    if (!is_due())
        co_return;
    if (!is_beginner()) {
        live::common().tutorial = false;
        live::common().tutorial_step = done;
        co_return;
    }

    make_tabs_available(false);
    main_screen().m_villains_button->available(true);
    debug::log("TUTORIAL");
    analytics::on_tutorial_start();
    co_await wait_until([] { return main_screen().m_game_initialized; });

    // A step that does not apply leaves `tutorial_step` as it is, so none of the later ones applies either.
    set_filter(true);
    if (is_at(running))
        co_await teach_running();
    if (is_at(levelling_up) && can_level_up_first_disaster())
        co_await teach_levelling_up();
    set_filter(false);
    if (is_at(buying) && !has_second_disaster())
        co_await teach_buying();
    if (is_at(levelup_hint))
        co_await give_levelup_hint();
    if (is_at(hiring))
        co_await teach_hiring();

    finish();
    debug::log("TUTORIAL FINISHED");
}

routine tutorial::teach_running()
{
    // The energy is tested only before each pointing, so the hand stays on the button until a tap finds the goal met.
    target const run_button{.button = main_screen().m_tutorial_run_button,
        .note_key = "TUTORIAL_TAP_RUN",
        .row = 0,
        .energy_goal = energy_to_level_up};
    while (!can_afford(energy_to_level_up))
        co_await wait_for_tap(run_button);
    live::common().tutorial_step = levelling_up;
    release_target();
    co_await m_disasters_message->show_and_wait();
    live::save();
}

routine tutorial::teach_levelling_up()
{
    bool const tapped = co_await wait_for_tap({.button = main_screen().m_tutorial_upgrade_button,
        .note_key = "TUTORIAL_TAP_LEVEL_UP",
        .row = 0,
        .is_useful = can_level_up_first_disaster});
    release_target();
    if (!tapped)
        co_return;
    co_await m_upgrade_message->show_and_wait();
    advance_to(buying);
}

routine tutorial::teach_buying()
{
    auto const is_ready = [] { return is_ready_to_spend(energy_for_second_disaster()); };
    do {
        set_filter(false);
        // A player who unleashes it before the goal is reached is done with saving up.
        co_await wait_for_goal("TUTORIAL_GOAL_DISASTER", energy_for_second_disaster(),
            [=] { return has_second_disaster() || is_ready(); });
        set_filter(true);
        co_await wait_for_tap(
            {.button = main_screen().m_tutorial_buy_button, .note_key = "TUTORIAL_TAP_BUY", .row = 1, .is_useful = [=] {
                 return is_ready() && !has_second_disaster();
             }});
        release_target();
    } while (!has_second_disaster());
    advance_to(levelup_hint);
}

routine tutorial::give_levelup_hint()
{
    co_await wait_seconds(seconds_before_hint);
    co_await m_levelup_hint->show_and_wait();
    advance_to(hiring);
    set_filter(false);
}

routine tutorial::teach_hiring()
{
    double const energy = villain_price_margin * price_of_first_villain();
    while (true) {
        co_await wait_for_goal(
            "TUTORIAL_GOAL_VILLAIN", energy, [=] { return has_villain() || is_ready_to_spend(energy); });
        if (has_villain())
            break;
        set_filter(true);
        bool const is_over = co_await lead_to_first_villain();
        release_target();
        set_filter(false);
        if (is_over) {
            shop_access::get().initialize_interstitial_ads_and_reset_cooldown(true);
            break;
        }
    }
    advance_to(done);
    analytics::on_tutorial_complete();
}

// False when the player has to be led there once more.
task<bool> tutorial::lead_to_first_villain()
{
    bool const opened = co_await wait_for_tap({.button = main_screen().m_villains_button->m_button,
        .note_key = "TUTORIAL_TAP_VILLAINS",
        .is_useful = [] { return is_ready_to_spend(price_of_first_villain()); }});
    if (!opened)
        co_return false;

    // A second tap on the tab would close the window again.
    release_target();
    co_await wait_seconds(seconds_for_window_to_slide_in);

    auto const window = main_screen().m_managers_controller.get();
    if (!window->m_first_manager_button)
        co_return true;
    co_await wait_for_tap({.button = window->m_first_manager_button, .note_key = "TUTORIAL_TAP_HIRE", .is_useful = [] {
                               return !has_villain() && can_afford(price_of_first_villain());
                           }});
    co_return has_villain();
}

void tutorial::finish()
{
    make_tabs_available(true);
    release_target();
    set_filter(false);
    m_popups_filter->set_active(false);
    live::common().tutorial = false;
    live::save();
}

// Points at the target, wherever it moves. False when it has gone, or is of no use any more, before it was tapped.
task<bool> tutorial::wait_for_tap(target wanted)
{
    bool tapped = false;
    auto const listener = wanted.button.on_click([&] { tapped = true; });
    auto const note = localization::localize(wanted.note_key);
    m_filter->m_acceptable_object = wanted.button;
    engine::settle_layout();

    // A press that began before the filter came up can still open a window once it is up. The guide then steps aside
    // until that window is closed, or the filter would lie over its controls.
    bool const is_on_main_screen = main_screen().is_main_screen_only();
    // The goal is tested only once the tap has come, so a bar that filled up under the hand would promise that no tap
    // is needed. It holds the last count short of the goal until then.
    double counted = 0;
    while (!tapped && wanted.button.active_in_hierarchy() && wanted.is_useful()) {
        if (is_on_main_screen && !main_screen().is_main_screen_only()) {
            bool const was_filtering = m_filter->is_active();
            m_cue->hide();
            set_filter(false);
            co_await wait_until([] { return main_screen().is_main_screen_only(); });
            set_filter(was_filtering);
            continue;
        }
        if (wanted.row)
            main_screen().m_disaster_list->reveal(*wanted.row);
        m_cue->point_at(wanted.button, note);
        if (wanted.energy_goal) {
            if (live::world().energy < *wanted.energy_goal)
                counted = live::world().energy;
            m_cue->show_progress(counted, *wanted.energy_goal);
        }
        co_await next_frame();
    }
    co_return tapped;
}

void tutorial::release_target()
{
    m_cue->hide();
    m_filter->m_acceptable_object = {};
}

// Leaves the player free, with a note of what to save up for while no window is open.
routine tutorial::wait_for_goal(char const* note_key, double energy, condition is_reached)
{
    auto const note = localization::localize(note_key);
    do {
        if (main_screen().is_main_screen_only()) {
            m_cue->show_goal(note);
            m_cue->show_progress(live::world().energy, energy);
        } else {
            m_cue->hide();
        }
        co_await next_frame();
    } while (!is_reached());
    m_cue->hide();
}

void tutorial::set_filter(bool on) const
{
    m_filter->set_active(on);
}

} // namespace velmora
