/*
 * Checks the switchboard behind the local services, where a test can fail, delay, stall or
 * randomly disturb calls by name. Answers arrive on later frames, and a request still open when
 * the services are destroyed stays unanswered. The last tests cover a damaged database file and
 * mishaps that repeat for the same seed.
 */
#include "engine/device.h"
#include "services/services_fixture.h"

#include <fstream>

using switchboard_test = services_fixture;

TEST_F(switchboard_test, answers_on_a_later_frame_with_the_device_time)
{
    auto const time = local->backend().call_function("get_time", "{}");
    EXPECT_FALSE(time.ready());
    runtime.step();
    EXPECT_NEAR(std::stod(time.value().value()), 1'800'000'000'000, 50);
    EXPECT_FALSE(wait_for(local->backend().call_function("get_rich", "{}")).ok());
    // The unknown function is recorded too, in the order of the calls.
    EXPECT_THAT(local->calls().subjects("backend.call_function"), testing::ElementsAre("get_time", "get_rich"));
}

TEST_F(switchboard_test, a_failed_operation_has_no_effect_and_may_fail_late)
{
    // The name "auth" also covers auth.sign_in_anonymously. Both rules apply together, so the
    // failure arrives only after 2 seconds: not yet at 1.9, but by 2.1.
    local->calls().fail("auth", "Down.");
    local->calls().delay("auth", 2);
    auto const user = local->auth().sign_in_anonymously();
    runtime.run_for(1.9);
    EXPECT_FALSE(user.ready());
    runtime.run_for(0.2);
    EXPECT_EQ(user.value().error(), "Down.");
    EXPECT_FALSE(local->auth().current_user());
}

TEST_F(switchboard_test, a_stalled_call_is_answered_when_its_own_rule_goes)
{
    local->calls().stall("auth.sign_in_anonymously");
    auto const user = local->auth().sign_in_anonymously();
    runtime.run_for(1);
    // Lifting a rule of another name must not release the stalled call.
    local->calls().restore("store");
    runtime.run_for(1);
    EXPECT_FALSE(user.ready());
    local->calls().restore("auth.sign_in_anonymously");
    EXPECT_TRUE(wait_for(user).ok());
}

TEST_F(switchboard_test, without_a_network_only_requests_that_need_one_fail)
{
    engine::device::set_network_reachable(false);
    EXPECT_FALSE(wait_for(local->auth().sign_in_anonymously()).ok());
    EXPECT_TRUE(wait_for(local->backend().check_dependencies()).ok());
}

TEST_F(switchboard_test, answers_die_with_the_services)
{
    auto const user = local->auth().sign_in_anonymously();
    // Destroys the services that owe the answer; the future is left open and is not completed with
    // an error.
    launch();
    runtime.run_for(0.1);
    EXPECT_FALSE(user.ready());
}

TEST_F(switchboard_test, a_damaged_database_fails_requests_and_is_left_alone)
{
    local.reset();
    // The text has no spaces, so the single extraction below reads the whole file back for the
    // comparison.
    std::string const rubbish(4096, 'x');
    std::ofstream(folder + "/services.sqlite") << rubbish;
    launch("", {{"level", "3"}});

    EXPECT_FALSE(wait_for(local->auth().sign_in_anonymously()).ok());
    wait_for(local->remote_config().fetch());
    wait_for(local->remote_config().activate());
    // Overrides do not depend on the database, so this one still applies.
    EXPECT_EQ(local->remote_config().get_long("level"), 3);
    std::string stored;
    std::ifstream(folder + "/services.sqlite") >> stored;
    EXPECT_EQ(stored, rubbish);
}

TEST_F(switchboard_test, random_mishaps_are_drawn_from_the_seed_and_every_call_is_answered_within_a_minute)
{
    // Turns 100 calls into a string with a letter each, read after one frame: L for not yet
    // answered, S for success and F for failure. Setting the seed again restarts the draw, so
    // equal seeds must give equal strings. The 61 seconds that follow let the late calls finish,
    // so that none is left open.
    auto const outcomes = [this](std::uint32_t seed) {
        local->calls().misbehave_at_random(1, seed);
        std::vector<engine::future<services::result<>>> calls;
        calls.reserve(100);
        for (int call = 0; call < 100; ++call)
            calls.push_back(local->backend().check_dependencies());
        runtime.step();
        std::string seen;
        for (auto const& call : calls)
            seen += !call.ready() ? 'L' : call.value().ok() ? 'S' : 'F';
        runtime.run_for(61);
        EXPECT_TRUE(std::ranges::all_of(calls, [](auto const& call) { return call.ready(); }));
        return seen;
    };

    auto const first = outcomes(7);
    EXPECT_EQ(first, outcomes(7));
    EXPECT_NE(first, outcomes(8));
    // At a rate of 1 no call may succeed within the first frame.
    EXPECT_EQ(first.find('S'), std::string::npos);
    EXPECT_NE(first.find('L'), std::string::npos);
    EXPECT_NE(first.find('F'), std::string::npos);

    local->calls().misbehave_at_random(0, 7);
    EXPECT_TRUE(wait_for(local->backend().check_dependencies()).ok());
}
