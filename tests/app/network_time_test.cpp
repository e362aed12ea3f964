/*
 * Checks how the game clock is set from the backend or an HTTP endpoint and when it falls back to
 * the device's clock. The fixture runs without a game: it builds the runtime and local services,
 * and synchronise steps frames until the coroutine ends. Sources are tried in rounds, the backend
 * before the endpoint, and each failure logs an event. Those events, the server's requests and the
 * clock itself tell which path was taken.
 */
#include "app/network_time.h"

#include "app/analytics.h"
#include "app/application.h"
#include "model/context.h"
#include "model/save/save_data.h"
#include "services/local/local_services.h"
#include "services/settings.h"
#include "support/http_server.h"

#include "engine/runtime.h"

#include <chrono>
#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The same moment twice: seconds as the clock reports them, and the milliseconds in which a source
// answers.
constexpr std::int64_t server_seconds = 1'900'000'000;
constexpr auto server_answer = "1900000000000";

class network_clock : public testing::Test {
protected:
    network_clock()
    {
        analytics::initialize();
        services::settings().time_endpoint = server.url("/time");
        server.answer(200, server_answer);
    }

    // The server lives in real time, so game time passes no faster than that.
    void synchronise(bool may_use_backend)
    {
        // Each frame is preceded by a real pause of 10 ms. Without it the simulated time could run
        // past a timeout before the server had replied.
        auto const run = engine::start(clock.sync_time(may_use_backend));
        while (run.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            runtime.step();
        }
    }

    bool follows_device() const { return clock.get_time() == date_time::utc_now(); }
    std::vector<std::string> events() { return local.analytics().take_event_names(); }

    http_server server;
    engine::runtime runtime;
    services::local_services local;
    network_time& clock = network_time::instance();
    config& tunables = context::current().m_config;
};

TEST_F(network_clock, synchronised_time_moves_only_with_the_model)
{
    EXPECT_TRUE(follows_device());
    local.backend().set_answer("get_time", server_answer);
    synchronise(true);
    // The backend answered, so the endpoint must not have been asked at all.
    EXPECT_THAT(server.requests(), IsEmpty());

    // Neither a device clock moved by a day nor two seconds of frames change the time; only
    // tick_delta_time2 does.
    runtime.move_clock(86400);
    runtime.run_for(2);
    EXPECT_EQ(clock.now(), server_seconds);
    clock.tick_delta_time2(5);
    EXPECT_EQ(clock.now(), server_seconds + 5);

    // No game is started here, so the save that holds the cheat has to be created. The cheat takes
    // effect only in a developer build.
    application::instance().data = std::make_shared<save_data>();
    application::instance().data->system.cheats.use_local_time = true;
    EXPECT_FALSE(follows_device());
    tunables.developer_build = true;
    EXPECT_TRUE(follows_device());
}

TEST_F(network_clock, only_a_plausible_whole_number_sets_the_clock)
{
    tunables.num_time_fetches = 1;
    // Both bounds are excluded: 946684800001 and 4102444799999 are the outermost values accepted,
    // and a trailing newline does no harm. The value 9223372036854775807 fits 64 bits but is out
    // of range, while the one after it does not even fit.
    std::pair<char const*, bool> const cases[]{{"946684800000", false}, {"946684800001", true},
        {"4102444799999\n", true}, {"4102444800000", false}, {"9223372036854775807", false},
        {"99999999999999999999", false}, {"1900000000000.5", false}, {"<html>", false}, {"", false}};
    // Each answer is tried from the endpoint alone, then from the backend while the endpoint
    // refuses with 503. Invalid rows after valid ones also show that a failed run does not keep
    // the earlier success.
    for (auto const& [answer, valid] : cases) {
        server.answer(200, answer);
        synchronise(false);
        EXPECT_EQ(clock.is_fetched(), valid) << "endpoint: " << answer;

        server.answer(503, server_answer);
        local.backend().set_answer("get_time", answer);
        synchronise(true);
        EXPECT_EQ(clock.is_fetched(), valid) << "backend: " << answer;
    }
}

TEST_F(network_clock, every_failure_is_reported_before_the_device_clock_is_used)
{
    tunables.num_time_fetches = 2;
    local.calls().fail("backend.call_function");
    server.answer(500, "");
    synchronise(true);

    EXPECT_TRUE(clock.is_used_local_time() && follows_device());
    EXPECT_THAT(server.requests(), ElementsAre("POST /time HTTP/1.1", "POST /time HTTP/1.1"));
    // Two rounds with two sources give four failures, numbered by round, and only then the
    // fallback.
    EXPECT_THAT(events(),
        ElementsAre("cf_time_failed_1", "cloudflare_time_failed_1", "cf_time_failed_2", "cloudflare_time_failed_2",
            "using_local_time_3"));
}

TEST_F(network_clock, with_no_source_it_falls_back_at_once)
{
    tunables.use_cloudflare_time = false;
    // The coroutine must end within the call to start, without one frame being stepped.
    EXPECT_FALSE(engine::start(clock.sync_time(false)).is_running());
    EXPECT_THAT(events(), ElementsAre("using_local_time_4"));
}

TEST_F(network_clock, late_failure_leaves_the_clock_set_and_a_late_answer_sets_it)
{
    // The backend replies after 40 seconds but is waited for only one, so the endpoint sets the
    // clock. The late "null" must leave it alone, while the late valid answer in the second half
    // replaces it.
    tunables.wait_for_fcf_sec = 1;
    local.calls().delay("backend.call_function", 40);
    local.backend().set_answer("get_time", "null");
    synchronise(true);
    runtime.run_for(40);
    EXPECT_EQ(clock.now(), server_seconds);

    local.backend().set_answer("get_time", "2000000000000");
    synchronise(true);
    runtime.run_for(40);
    EXPECT_EQ(clock.now(), 2'000'000'000);
}

} // namespace
} // namespace velmora
