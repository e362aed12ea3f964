/*
 * Plays the tutorial as a new player would and checks that it can neither trap the player nor be
 * lost. The tests read the next request off the screen through asked, obey it or act against it,
 * and let game time pass so that the guide can react. Progress lives in the save as a step number
 * and a flag, which lets resume_at begin in the middle. Most endings go through
 * expect_player_is_free, or expect_completed, which adds the hired manager and the final step.
 */
#include "engine/audio.h"
#include "engine/probe.h"
#include "model/live.h"
#include "model/logic.h"
#include "support/game_test.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace velmora {
namespace {

constexpr auto ok_button = "tutorial_message_controller/m_ok_button";
constexpr auto first_upgrade = "disaster_item_controller[0]/m_upgrade_button";

class tutorial_test : public game_test {
protected:
    bool shows(std::string const& path) { return player().visible(path); }
    static int step() { return live::common().tutorial_step; }
    static bool is_over() { return !live::common().tutorial; }
    std::ptrdiff_t times_reported(std::string const& event) { return std::ranges::count(player().events(), event); }

    // What the tutorial asks the player to tap, or the empty path while it leaves them free.
    std::string asked() { return shows(ok_button) ? ok_button : shows("hand") ? "hand" : ""; }

    // Starts a new game again at that step, as if the player had quit there.
    void resume_at(int saved_step, double energy, std::function<void()> const& prepare = [] {})
    {
        // The save is edited between two launches: start makes a new game, and the restart makes
        // the tutorial read the step, the energy and whatever prepare changed, as it would for a
        // returning player.
        start();
        live::common().tutorial_step = saved_step;
        live::world().energy = energy;
        prepare();
        restart();
        play("wait 0.5");
    }

    void obey_to_the_end()
    {
        // The limit turns a stuck tutorial into a failed expectation in the caller instead of an
        // endless loop.
        for (int turn = 0; turn < 1000 && !is_over(); ++turn) {
            // With no request on screen the player is free, and running all disasters is what
            // earns the energy for the next request.
            if (auto const path = asked(); !path.empty())
                player().tap(path);
            else if (shows("m_run_all_button"))
                player().tap("m_run_all_button");
            player().wait(0.35);
        }
    }

    // Saves the wait for the energy that the current step needs.
    static void provide_energy()
    {
        // Indexed by tutorial step, so step 2 gets at least 61 and step 4 at least 1100. Energy
        // above that is left alone, and a step past 5 makes at() throw.
        constexpr std::array needed{0.0, 6.0, 61.0, 0.0, 1100.0, 0.0};
        live::world().energy = std::max(live::world().energy, needed.at(step()));
    }

    void expect_player_is_free()
    {
        play("wait 0.5");
        EXPECT_TRUE(is_over());
        // Any of these left on screen would still point, cover or block after the tutorial has
        // ended.
        for (auto const* path : {"hand", "m_filter", "m_cue", "m_blocked", ok_button})
            EXPECT_FALSE(shows(path)) << path;
    }

    void expect_completed()
    {
        expect_player_is_free();
        EXPECT_EQ(step(), 5);
        EXPECT_TRUE(live::disaster(0).has_manager);
    }
};

// Goes to a bare point, so whatever lies on top there receives the press. The step after each half
// lets the game see the press and the release in separate frames.
void tap_at(drive::driver& player, engine::point place)
{
    engine::probe::press(place);
    player.step();
    engine::probe::release(place);
    player.step();
}

engine::point centre_of(std::string const& path)
{
    return engine::probe::find(path).bounds().center();
}

TEST_F(tutorial_test, a_new_player_who_only_does_as_shown_hires_the_first_villain)
{
    start();
    EXPECT_EQ(times_reported("tutorial_begin"), 1);

    obey_to_the_end();

    expect_completed();
    EXPECT_EQ(live::disaster(0).level, 2);
    EXPECT_EQ(live::disaster(1).level, 1);
    EXPECT_EQ(times_reported("tutorial_complete"), 1);
    restart();
    expect_player_is_free();
    // The event list begins anew with the restart, so zero means that the tutorial did not start a
    // second time.
    EXPECT_EQ(times_reported("tutorial_begin"), 0);
}

TEST_F(tutorial_test, the_hand_stays_on_the_run_button_until_a_tap_finds_the_goal_met)
{
    start();
    for (int run = 1; run <= 5; ++run) {
        ASSERT_FALSE(shows(ok_button)) << "before run " << run;
        // The counter stops one short: after run 4 it reads 4 / 5, and after run 5 it still reads
        // 4 / 5.
        play("tap hand\nwait 1.3");
        // A full bar under the hand would say that no tap is needed.
        EXPECT_EQ(player().text("m_cue/m_progress"), fmt::format("{} / 5", std::min(run, 4))) << "after run " << run;
    }
    ASSERT_GE(live::world().energy, 5);
    EXPECT_TRUE(shows("hand")) << "the goal is met, but it is tested at the next tap";
    EXPECT_FALSE(shows(ok_button));
    // The sixth tap is the one that finds the goal met and brings the message.
    play("tap hand\nwait 0.5");
    EXPECT_TRUE(shows(ok_button));
    EXPECT_FALSE(shows("hand"));
}

TEST_F(tutorial_test, unleashing_the_second_disaster_before_the_goal_ends_the_saving_up)
{
    // The 56 is enough to buy the second disaster but below the 61 that this step otherwise waits
    // for.
    resume_at(2, 56);
    ASSERT_TRUE(shows("m_cue"));
    play("tap disaster_item_controller[1]/m_notactive_buy_button\nwait 0.5");
    ASSERT_TRUE(live::disaster(1).active);
    EXPECT_TRUE(shows(ok_button)) << "the next hint comes at once";
    EXPECT_EQ(step(), 3);
}

// What cannot be used yet answers a tap with motion and sound: a button elsewhere, and a tab that is locked.
TEST_F(tutorial_test, a_tap_beside_what_it_points_at_is_refused_aloud)
{
    start();
    play("await hand\nwait 1");
    std::vector<std::string> sounds;
    // The list is declared before the connection, and so outlives it. It is cleared for each
    // button, which makes the match mean one sound per tap and not one in total.
    auto const listening = engine::on_clip_played().connect([&](auto const& clip) { sounds.push_back(clip.path); });
    for (auto const* elsewhere : {"m_menu_button", "m_upgrades_button"}) {
        sounds.clear();
        tap_at(player(), centre_of(elsewhere));
        EXPECT_THAT(sounds, testing::ElementsAre("sounds/refused")) << elsewhere;
    }
    EXPECT_FALSE(shows("menu_controller"));
}

TEST_F(tutorial_test, double_and_stray_taps_change_nothing)
{
    start();
    for (int turn = 0; turn < 60 && !is_over(); ++turn) {
        provide_energy();
        player().wait(0.7);
        auto const path = asked();
        if (path.empty())
            continue;
        // Measured before any tap, because the first tap on the target may remove it, and the
        // second must still land on the same spot.
        auto const place = centre_of(path);
        for (auto const* stray : {"m_menu_button", "m_upgrade_type_button", "m_shop_button", "m_upgrades_button"})
            tap_at(player(), centre_of(stray));
        tap_at(player(), place);
        tap_at(player(), place);
    }

    expect_completed();
    EXPECT_FALSE(shows("menu_controller"));
    // One of the stray taps aims at the button that changes this, so x1 shows that it never got
    // through.
    EXPECT_EQ(live::world().upgrade_type, world_save_data::upgrade_type_t::x1);
}

TEST_F(tutorial_test, a_relaunch_at_every_prompt_resumes_it)
{
    start();
    std::vector<std::string> seen;
    for (int turn = 0; turn < 60 && !is_over(); ++turn) {
        provide_energy();
        player().wait(0.7);
        auto const path = asked();
        if (path.empty())
            continue;
        auto const prompt = player().text(path == "hand" ? "m_note" : "tutorial_message_controller");
        // A prompt met for the first time is answered with a relaunch, and on its return with a
        // tap. The tutorial therefore moves on only if the same prompt comes back after the
        // relaunch.
        if (std::ranges::count(seen, prompt) > 0) {
            player().tap(path);
        } else {
            seen.push_back(prompt);
            restart(1);
        }
    }

    expect_completed();
    EXPECT_EQ(seen.size(), 8U);
}

// The tutorial lets go without counting as completed: the step stays at 1 and no completion is
// reported.
TEST_F(tutorial_test, it_does_not_point_at_a_level_that_is_too_dear)
{
    // Enough for the level already held, but not for the next.
    resume_at(1, 4.2);

    expect_player_is_free();
    EXPECT_EQ(step(), 1);
    EXPECT_EQ(times_reported("tutorial_complete"), 0);
}

TEST_F(tutorial_test, the_second_disaster_is_scrolled_into_view_and_not_offered_under_a_window)
{
    // With no energy there is nothing to offer yet, which leaves time to scroll to the far end of
    // the list and open a window. The energy arrives under that window, so the filter must wait
    // for it to go, and the hand's target must then be scrolled back.
    resume_at(2, 0);
    engine::probe::scroll_into_view(engine::probe::find("disaster_item_controller[9]"));
    play("tap m_villains_button\nwait 0.5");
    live::world().energy = 61;
    play("wait 1\nexpect visible m_filter = false\ntap m_villains_button\nawait hand\nwait 2\ntap hand");

    EXPECT_TRUE(live::disaster(1).active);
}

TEST_F(tutorial_test, a_press_that_spends_the_energy_just_as_the_filter_comes_sets_the_player_free)
{
    // One energy short of the goal, with the first disaster at level 15 so that its upgrade is
    // costly. The press is held while the goal is reached, and its release spends the energy the
    // hand was counting on.
    resume_at(2, 60, [] { live::disaster(0).level = 15; });
    auto const place = centre_of(first_upgrade);
    engine::probe::press(place);
    live::world().energy = 61;
    play("await hand");
    engine::probe::release(place);
    play("wait 0.2");

    // Without this the release might have bought nothing, and the checks after it would prove
    // little.
    ASSERT_LT(live::world().energy, 55);
    EXPECT_FALSE(shows("m_filter"));
    obey_to_the_end();
    expect_completed();
}

// The villains tab is open to a beginner. A press on it that began before the filter came up opens its window once the
// filter is up: the guide must step aside for that window, and come back when it closes.
TEST_F(tutorial_test, a_window_opened_by_a_press_from_before_the_filter_can_be_closed)
{
    launch();
    play("await accept_privacy_and_terms_controller/m_accept_button\ntap "
         "accept_privacy_and_terms_controller/m_accept_button");
    // Catches the moment when the tab can be pressed but the filter is not up yet. The press
    // starts there and is released under the filter.
    ASSERT_TRUE(step_until([&] { return shows("m_villains_button"); }));
    ASSERT_FALSE(shows("m_filter"));
    auto const place = centre_of("m_villains_button");
    engine::probe::press(place);
    ASSERT_TRUE(step_until([&] { return shows("m_filter"); }, 1));
    engine::probe::release(place);
    play("wait 1");
    ASSERT_TRUE(shows("managers_controller"));

    play("tap managers_controller/m_close_button\nwait 1");
    EXPECT_FALSE(shows("managers_controller"));
    EXPECT_TRUE(shows("hand"));
    EXPECT_TRUE(shows("m_filter"));
}

TEST_F(tutorial_test, a_player_who_is_ahead_is_not_led_again)
{
    // The manager that step 4 asks for is already hired, so the tutorial has to finish by itself
    // and report that once.
    resume_at(4, 0, [] { live::disaster(0).has_manager = true; });

    expect_completed();
    EXPECT_EQ(times_reported("tutorial_complete"), 1);
}

TEST_F(tutorial_test, it_is_dropped_after_five_minutes)
{
    start();
    // One second more than five minutes away. The step jumps to its final value although nothing
    // was done.
    restart(301);

    expect_player_is_free();
    EXPECT_EQ(step(), 5);
    EXPECT_EQ(times_reported("tutorial_begin"), 0);
}

TEST_F(tutorial_test, the_developer_panel_skips_it)
{
    // Set ahead of the launches in resume_at, so the game starts as a developer build and the menu
    // path below exists.
    set_remote("developer_build", "true");
    resume_at(2, 0);

    play("tap m_menu_button\nwait 0.3\ntap m_settings_button\nwait 0.3\ntap m_cheats\nwait 0.3\n"
         "tap m_button_item_template[4]");

    expect_player_is_free();
    EXPECT_EQ(step(), 5);
}

} // namespace
} // namespace velmora
