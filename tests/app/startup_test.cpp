/*
 * Checks the way from launch to a loaded game: the policy question, the save, the language, remote
 * values, the backend clock, and what happens when a service fails, is late or does not answer. A
 * test prepares the profile and remote values, calls launch(), then sets up service faults while
 * the start-up screen is still working, and lets reach_game() carry it the rest of the way. The
 * profile outlives quit(), so a second launch in the same test sees what the first one stored
 * unless the test clears it.
 */
#include "app/application.h"
#include "app/network_time.h"
#include "app/startup_screen.h"
#include "common/localization.h"
#include "engine/clock.h"
#include "engine/device.h"
#include "engine/preferences.h"
#include "model/config.h"
#include "model/save/save_data.h"
#include "services/settings.h"
#include "support/game_test.h"

#include <algorithm>

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;

// With the policy accepted in the save, start-up goes on without waiting for the accept button.
constexpr auto returning_player = R"({"system":{"policy_accepted":true}})";

class startup : public game_test {};

TEST_F(startup, first_launch_asks_for_the_policy_and_the_second_continues)
{
    launch();
    std::vector<std::string> opened;
    auto const links = engine::device::on_url_opened().connect([&](auto const& url) { opened.push_back(url); });
    // No save was written, so the policy is asked for. Ten idle seconds and a visit to the link
    // must not count as an answer, which is why the consent service is still uncalled below.
    play("await m_accept_button\nwait 10\ntap m_policy_link\nawait unopened_address_controller");
    EXPECT_THAT(opened, ElementsAre(services::settings().privacy_policy_url));
    EXPECT_EQ(player().text("unopened_address_controller/m_address"), services::settings().privacy_policy_url);
    play("tap unopened_address_controller/m_ok_button\nwait 1");
    EXPECT_EQ(local().calls().count("consent.update_information"), 0U);

    reach_game();
    auto events = player().events();
    std::vector<std::string> const milestones{"analytics_is_ready", "apple_auth_wrapper_initialize_done",
        "request_firebase_user_id", "purchaser_initialize_waiting", "game_loading_started",
        "game_loading_started_1_True", "game_loading_started_0_False", "game_loaded"};
    EXPECT_THAT(events, testing::Not(Contains("policy_accepted")));
    // Dropping the events that are not milestones keeps the order and the repeats of the rest. The
    // comparison therefore fails if a milestone is missing, comes too early or is reported twice.
    std::erase_if(events, [&](auto const& name) { return std::ranges::count(milestones, name) == 0; });
    EXPECT_EQ(events, milestones);

    data().common.crystals = 42;
    application::instance().save();
    quit();
    launch();
    // Nothing is tapped in this launch, so the start-up screen can be gone within two seconds only
    // if the accepted policy was saved.
    play("wait 2\nexpect visible startup_screen = false");
    EXPECT_EQ(data().common.crystals, 42);
    // Both launches count as sessions, and the number survives through the save.
    EXPECT_EQ(data().common.sessions_count, 2);
}

TEST_F(startup, without_a_connection_the_only_way_is_out)
{
    launch();
    // The network returns while the message is showing, yet the message has to stay: start-up does
    // not resume by itself.
    play("network off\nawait m_no_internet\nnetwork on\nwait 5\nexpect visible m_no_internet = true");
    // No save may be written by a launch that did not get this far.
    EXPECT_FALSE(engine::preferences::has(save_data::key_name));
    play("tap m_no_internet_ok");
    EXPECT_TRUE(player().is_closed());
}

TEST_F(startup, the_language_is_first_loaded_with_the_save_which_then_turns_it_to_english)
{
    set_save(R"({"system":{"policy_accepted":true,"language":{"data":1}}})");
    launch();
    // Checked straight after launch(), before any time is played.
    EXPECT_FALSE(localization::has_key("OK")) << "nothing is loaded before the save";
    reach_game();
    // Each language is set exactly once, so the texts are not loaded a second time for the same
    // language.
    EXPECT_EQ(times_logged("SET LANGUAGE: russian"), 1);
    EXPECT_EQ(times_logged("SET LANGUAGE: english"), 1);
    EXPECT_EQ(localization::language(), localization::language_name::english);
}

TEST_F(startup, the_start_up_screen_makes_the_routine_runner_ready)
{
    set_save(returning_player);
    launch();
    play("wait 0.1");
    EXPECT_EQ(times_logged("routine_runner: ready"), 1);
}

TEST_F(startup, failed_fetch_is_reported_and_keeps_the_values_of_the_last_launch)
{
    // The first run fetches 7 and stores it. The second has 9 waiting on the server but its fetch
    // gets no answer, so 7 must still be in use and the failure must be reported even though no
    // error came back.
    set_remote("num_time_fetches", "7");
    start();
    quit();

    set_remote("num_time_fetches", "9");
    launch();
    // The stall is set between launch() and reach_game(), before the fetch can have been answered.
    local().calls().stall("remote_config.fetch");
    reach_game();
    EXPECT_EQ(tunables().num_time_fetches, 7);
    EXPECT_THAT(player().events(), Contains("remote_config_fetch_failed"));
}

TEST_F(startup, backend_clock_is_used_only_when_the_id_comes_within_three_seconds)
{
    // The two delays lie just either side of the limit: 2.9 seconds still gives the backend's
    // time, 3.1 does not.
    for (auto const& [delay, in_time] : {std::pair{2.9, true}, {3.1, false}}) {
        // An empty profile for each pass keeps anything stored by the first from helping the
        // second.
        options.game.engine.profile.clear();
        set_save(returning_player);
        launch();
        local().calls().delay("auth.sign_in_anonymously", delay);
        reach_game();
        EXPECT_EQ(network_time::instance().is_fetched(), in_time) << delay;

        play("wait 1");
        // Expected in both passes, so the check for rewards also runs when the backend's time was
        // not fetched.
        EXPECT_THAT(player().events(), Contains("check_for_rewards_done")) << delay;
        quit();
    }
}

TEST_F(startup, player_id_can_be_copied_once_the_backend_is_ready)
{
    set_save(returning_player);
    launch();
    // While consent is held back the backend is not ready and a tap copies nothing. Once consent
    // is restored the tap works, even though backend.call_function remains stalled.
    local().calls().stall("consent");
    local().calls().stall("backend.call_function");
    play("wait 1\ntap m_copy_id_button\nexpect visible m_copied = false");
    local().calls().restore("consent");
    play("wait 1\ntap m_copy_id_button\nexpect visible m_copied = true");
    EXPECT_EQ(engine::device::clipboard(), local().auth().current_user().value().id);
}

TEST_F(startup, game_that_loaded_in_the_background_still_saves_when_it_is_closed)
{
    set_save(returning_player);
    launch();
    // Focus is lost before loading ends, so the game gets no change of focus after it is loaded.
    // The crystals must be kept by closing alone, as the test does not call save().
    engine::device::set_focus(false);
    reach_game();
    play("wait 1");
    data().common.crystals = 42;
    restart();
    EXPECT_EQ(data().common.crystals, 42);
}

struct service_case {
    char const* operation;
    // True when the game cannot finish loading until the stalled operation is restored.
    bool holds_start_up_while_stalled;

    // Lets a failed case be printed by its operation instead of as raw bytes.
    friend std::ostream& operator<<(std::ostream& out, service_case const& shown) { return out << shown.operation; }
};

class startup_with_bad_service : public game_test, public testing::WithParamInterface<service_case> {
protected:
    // Gives each phase a fresh profile and a new run, and returns the service switches of that
    // run. Call it again after quit() instead of keeping the earlier reference.
    services::switchboard& launch_and_get_calls()
    {
        options.game.engine.profile.clear();
        set_save(returning_player);
        launch();
        return local().calls();
    }
};

// Puts one operation through three faults in turn: an immediate failure, an answer after eight
// seconds and no answer at all.
TEST_P(startup_with_bad_service, ends_in_the_game)
{
    auto const [operation, holds_start_up] = GetParam();

    launch_and_get_calls().fail(operation);
    reach_game();
    quit();

    launch_and_get_calls().delay(operation, 8);
    reach_game();
    // Plays past the eight seconds, so that a late answer can also arrive in a game that is
    // already loaded.
    play("wait 9");
    quit();

    launch_and_get_calls().stall(operation);
    // step_until tells whether loading finished within 20 seconds, which must be the opposite of
    // holding start-up. After the restore below, the game has to load in either case.
    EXPECT_EQ(
        step_until([] { return application::instance().data && !startup_screen::instance; }, 20), !holds_start_up);
    local().calls().restore(operation);
    reach_game();
    play("wait 1");
    EXPECT_TRUE(network_time::instance().is_settled());
}

INSTANTIATE_TEST_SUITE_P(each, startup_with_bad_service,
    testing::Values(service_case{"consent", true}, service_case{"backend.start_online_services", true},
        service_case{"backend.check_dependencies", true}, service_case{"remote_config.activate", true},
        service_case{"remote_config.fetch", false}, service_case{"backend.call_function", false},
        service_case{"ads", false}, service_case{"social", false}, service_case{"auth", false},
        service_case{"realtime", false}, service_case{"attribution", false}, service_case{"store", false}));

} // namespace
} // namespace velmora
