/*
 * Prepares the remote configuration service at start-up and then passes each typed read straight
 * to it. yield_initialize sets the timeout and the defaults before it fetches, so the fetch is
 * bounded and a failure still leaves values to read. The two flags are process-wide because the
 * class has no instances.
 */
#include "app/remote_config.h"

#include "app/startup_screen.h"
#include "common/debug.h"
#include "services/services.h"

namespace velmora {

namespace {

constexpr double fetch_timeout_seconds = 3;

struct remote_config_state {
    bool ready = false;
    bool fetch_failed = false;
};

remote_config_state& state()
{
    return engine::process_wide<remote_config_state>();
}

services::remote_configuration& service()
{
    return services::get().remote_config();
}

} // namespace

engine::routine remote_config::yield_initialize(services::remote_values defaults)
{
    co_await service().set_fetch_timeout(fetch_timeout_seconds);
    // The bar creeps from 10.41 to 10.44 over the whole step; only the label runs from 10 to 100
    // percent.
    startup_screen::loading(10.41F, "Remote Config 10%");
    co_await service().set_defaults(std::move(defaults));
    startup_screen::loading(10.42F, "Remote Config 30%");

    auto const fetched = co_await service().fetch();
    if (fetched.ok()) {
        startup_screen::loading(10.43F, "Remote Config 70%");
        // Fetched values are activated only after a successful fetch.
        co_await service().activate();
    } else {
        debug::error("Remote Config fetch failed: " + fetched.error());
        state().fetch_failed = true;
    }
    // Set after a failure too: ready means that the attempt is over, and fetch_failed tells how it
    // went.
    state().ready = true;
    startup_screen::loading(10.44F, "Remote Config 100%");
}

bool remote_config::is_ready()
{
    return state().ready;
}

bool remote_config::fetch_failed()
{
    return state().fetch_failed;
}

bool remote_config::get_bool_value(std::string const& key)
{
    return service().get_bool(key);
}

std::string remote_config::get_string_value(std::string const& key)
{
    return service().get_string(key);
}

std::int64_t remote_config::get_long_value(std::string const& key)
{
    return service().get_long(key);
}

double remote_config::get_double_value(std::string const& key)
{
    return service().get_double(key);
}

} // namespace velmora
