/*
 * Checks when the main screen opens the launch offer, the free reward reminder and the boost
 * reminder without a tap. Each test sets the remote values, starts from a prepared save, then
 * changes the live data and lets game time pass to see whether the popup appears.
 */
#include "app/application.h"
#include "app/loading_screen.h"
#include "model/live.h"
#include "support/game_test.h"

#include <fmt/format.h>

namespace velmora {
namespace {

// Far beyond any clock of the tests, so that nothing expires while they run.
constexpr std::int64_t far_future = 4102444800;

// What the main screen opens by itself: the offers of a launch and the reminders of the once-a-second loop.
class background_activities : public game_test {
protected:
    // The argument is pasted in after the last member, so it must be empty or begin with a comma.
    // Doubled braces are literal ones for fmt.
    void start_with(std::string const& common)
    {
        set_save(fmt::format(R"({{"common": {{"tutorial": false, "tutorial_step": 5 {}}}}})", common));
        start();
        live::world().maximum_atoms_achieved = 1e307;
    }

    // Waits longer than one round of the once-a-second loop, so a false result means that at least
    // one round has passed without the popup.
    bool shows(std::string const& popup)
    {
        player().wait(1.5);
        return player().visible(popup);
    }

    // Leaves the menu open; the caller closes it.
    void open_and_close_menu_after(double seconds)
    {
        play("tap m_menu_button\nwait 0.5");
        ASSERT_TRUE(player().visible("menu_controller"));
        player().wait(seconds);
    }
};

TEST_F(background_activities, the_offer_at_launch_follows_the_session_count_and_only_the_first_load)
{
    struct launch {
        char const* every;
        std::int64_t session;
        bool is_offered;
    };
    start_with(fmt::format(R"(, "offer_end_time": {}, "offer_available": 1, "unlocked_worlds": [0, 1])", far_future));
    // The offer comes when the session number divides evenly by the setting: 6 by 3 leaves 0, 7 by
    // 3 leaves 1. Zero switches it off and must not end in a division; -1 divides every number.
    for (auto const& expected : {launch{"1", 5, true}, launch{"3", 6, true}, launch{"3", 7, false},
             launch{"0", 1, false}, launch{"-1", 7, true}}) {
        SCOPED_TRACE(fmt::format("every {} in session {}", expected.every, expected.session));
        set_remote("show_offer_on_start_every_session", expected.every);
        // A launch adds one to the count, so it is set one lower.
        live::common().sessions_count = expected.session - 1;
        restart();
        ASSERT_EQ(live::common().sessions_count, expected.session);
        EXPECT_EQ(shows("special_offer_controller"), expected.is_offered);
    }

    play("tap special_offer_controller/m_close_button\nwait 1");
    auto& app = application::instance();
    engine::start(app.change_world(1));
    ASSERT_TRUE(step_until([] { return static_cast<bool>(loading_screen::instance); }));
    reach_game();
    EXPECT_TRUE(app.m_world_changing);
    // The setting is still -1, which has just produced the offer, so only the universe switch can
    // hold it back.
    EXPECT_FALSE(shows("special_offer_controller")) << "a universe switch is no launch";
}

TEST_F(background_activities, a_free_reward_collected_while_its_reminder_waited_is_not_offered_again)
{
    set_remote("remaind_free_reward_sec", "2");
    start_with(fmt::format(R"(, "free_reward_amount": 3, "free_reward_end_time": {})", far_future));

    // Four seconds exceed the reminder's two, so it falls due while the menu is open.
    open_and_close_menu_after(4);
    live::common().free_reward_amount = 0;
    play("tap menu_controller/m_close_button");
    EXPECT_FALSE(shows("free_reward_controller"));

    live::common().free_reward_amount = 3;
    // Two waits of 1.5 seconds have passed since the menu closed. A count that had gone on would
    // have reached 2; one that begins with the new reward has not.
    EXPECT_FALSE(shows("free_reward_controller")) << "the count starts again";
    EXPECT_TRUE(step_until([this] { return player().visible("free_reward_controller"); }, 5));
}

TEST_F(background_activities, the_boost_reminder_waits_for_an_unboosted_disaster)
{
    set_remote("use_disaster_boosts", "true");
    set_remote("remaind_disaster_boost_sec", "2");
    start_with("");
    ASSERT_TRUE(step_until([] { return live::disaster(0).boost_duration > 0; }));
    live::disaster(0).boost_end_time = far_future;
    EXPECT_FALSE(shows("disaster_boost_controller"));
    // Both waits together last 3 seconds, longer than the 2 second setting, so the boost is what
    // keeps the reminder away.
    EXPECT_FALSE(shows("disaster_boost_controller")) << "every bought disaster is boosted";

    live::disaster(0).boost_end_time = 0;
    EXPECT_TRUE(step_until([this] { return player().visible("disaster_boost_controller"); }, 5));
}

} // namespace
} // namespace velmora
