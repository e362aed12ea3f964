/*
 * Keeps the game clock and sets it from a backend function or an HTTP endpoint. sync_time tries
 * the enabled sources in turn, for a limited number of rounds, and stops at the first plausible
 * answer; failing that, it settles for the device clock. Both sources hand their answer to accept,
 * the one place that sets m_fetched, and sync_time reads that flag after each wait. Between
 * synchronisations the ticks move m_time forward.
 */
#include "app/network_time.h"

#include "app/analytics.h"
#include "app/application.h"
#include "app/cloud_backend.h"
#include "app/internet_connection.h"
#include "app/startup_screen.h"
#include "common/debug.h"
#include "common/helpers.h"
#include "common/saturating_cast.h"
#include "engine/clock.h"
#include "engine/http.h"
#include "model/context.h"
#include "model/save/save_data.h"
#include "services/backend.h"
#include "services/services.h"
#include "services/settings.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace velmora {

namespace {

constexpr std::int64_t start_of_2000_ms = 946'684'800'000;
constexpr std::int64_t start_of_2100_ms = 4'102'444'800'000;
constexpr double http_timeout_seconds = 30;

// The percentage serves as both the bar's value and the label, so the bar starts over with each
// nested step.
void show_progress(std::string_view step, int percent)
{
    startup_screen::loading(static_cast<float>(percent), format_text("{0} {1}%", step, percent));
}

// Accepts one whole number with blanks around it: " 1700000000000\n" is read, while "12a", an
// empty text or a number too large for 64 bits gives nothing.
std::optional<std::int64_t> parse_milliseconds(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    // With nothing but blanks the search returns npos, and the minimum then removes the whole
    // text. In the next line npos + 1 wraps to 0, so an empty text passes through both steps.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    text.remove_suffix(text.size() - (text.find_last_not_of(blanks) + 1));

    std::int64_t value = 0;
    auto const [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc{} && end == text.end() ? std::optional(value) : std::nullopt;
}

bool is_device_clock_forced()
{
    // There may be no save document yet when the time is first asked for.
    auto const& data = application::instance().data;
    return context::current().m_config.developer_build && data && data->system.cheats.use_local_time;
}

} // namespace

network_time& network_time::instance()
{
    return engine::process_wide<network_time>();
}

date_time network_time::get_time() const
{
    // m_time counts only after an accepted answer; until then, and while a developer forces it,
    // the device's UTC clock is read on each call.
    return m_fetched && !is_device_clock_forced() ? m_time : date_time::utc_now();
}

std::int64_t network_time::now() const
{
    return helpers::to_long_in_seconds(get_time());
}

void network_time::tick_delta_time2(double seconds)
{
    m_time = m_time.add_seconds(seconds);
}

bool network_time::is_connected() const
{
    return internet_connection::valid();
}

bool network_time::is_time_valid(std::int64_t unix_milliseconds)
{
    // Both bounds are excluded. An answer given in seconds, such as 1700000000, falls far below
    // the lower one and is refused.
    return unix_milliseconds > start_of_2000_ms && unix_milliseconds < start_of_2100_ms;
}

bool network_time::accept(std::optional<std::int64_t> unix_milliseconds)
{
    // Returns before touching m_fetched, so a bad answer cannot undo a good one.
    if (!unix_milliseconds || !is_time_valid(*unix_milliseconds))
        return false;
    m_time = cloud_backend::database_timestamp_to_datetime(*unix_milliseconds);
    m_fetched = true;
    return true;
}

engine::routine network_time::sync_time(bool may_use_backend)
{
    constexpr std::string_view step = "Getting time";
    auto const& tunables = context::current().m_config;
    bool const use_backend = may_use_backend && tunables.use_cloud_functions_time;
    bool const use_endpoint = tunables.use_cloudflare_time;
    // A negative setting counts as 0, which skips the loop and goes straight to the device clock.
    auto const attempts = std::max<std::int64_t>(tunables.num_time_fetches, 0);

    // Both flags are cleared so that is_settled stays false during the run. Meanwhile get_time
    // reads the device clock.
    m_fetched = false;
    m_used_local_time = false;
    show_progress(step, 10);

    for (std::int64_t attempt = 1; attempt <= attempts && (use_backend || use_endpoint); ++attempt) {
        if (use_backend) {
            co_await sync_time_using_cloud_functions();
            show_progress(step, m_fetched ? 20 : 30);
            // The flag is tested instead of a result from the routine, because a backend answer
            // that arrives late, even during the HTTP request, also ends the run.
            if (m_fetched)
                co_return;
            analytics::log_event(format_text("cf_time_failed_{0}", attempt));
        }
        show_progress(step, 40);
        if (use_endpoint) {
            co_await sync_time_using_http_worker();
            show_progress(step, m_fetched ? 50 : 60);
            if (m_fetched)
                co_return;
            analytics::log_event(format_text("cloudflare_time_failed_{0}", attempt));
        }
    }

    // Numbered one past the last round: 3 attempts give using_local_time_4. The saturating sum
    // cannot overflow.
    analytics::log_event(format_text("using_local_time_{0}", saturating_add<std::int64_t>(attempts, 1)));
    m_time = date_time::utc_now();
    // Settles the run without an outside time. m_fetched is still false here, so get_time goes on
    // reading the device clock.
    m_used_local_time = true;
}

engine::routine network_time::sync_time_using_cloud_functions()
{
    constexpr std::string_view step = "Get time by FCF";
    auto const& tunables = context::current().m_config;

    show_progress(step, 10);
    show_progress(step, 50);

    // An answer that comes after the limit still sets the clock, but a late failure must not unset it.
    auto const call = services::get().backend().call_function("get_time", "{}");
    call.then(guard([this](services::result<std::string> const& answer) {
        auto const milliseconds = answer.ok() ? parse_milliseconds(answer.value()) : std::nullopt;
        if (!milliseconds)
            debug::error("Cloud Function FAIL: " + (answer.ok() ? "not a whole number" : answer.error()) + "_");
        else if (!accept(milliseconds))
            debug::error("Cloud Function BAD TIME FORMAT");
    }));
    show_progress(step, 70);

    // Asked at once and then every frame, so an answer that comes at once costs no frame.
    double const deadline
        = engine::time::now() + static_cast<double>(tunables.wait_for_fcf_sec) - engine::time::delta();
    // Without this switch the wait has no deadline and ends only when the call is ready.
    bool const is_limited = tunables.wait_for_fcf;
    co_await engine::wait_until(
        [call, deadline, is_limited] { return call.ready() || (is_limited && engine::time::now() >= deadline); });
    show_progress(step, 100);
}

engine::routine network_time::sync_time_using_http_worker()
{
    constexpr std::string_view step = "Get time by CFW";
    show_progress(step, 10);
    show_progress(step, 30);
    auto const answer = co_await engine::http::post_form(services::settings().time_endpoint, "", http_timeout_seconds);
    show_progress(step, 40);
    show_progress(step, answer.ok ? 60 : 50);

    // Failures are only logged; the caller learns of them from m_fetched staying false.
    if (!answer.ok) {
        debug::error("SYNC_TIME: Cloudflare get_time error: " + answer.error);
    } else if (auto const milliseconds = parse_milliseconds(answer.body); accept(milliseconds)) {
        show_progress(step, 70);
    } else {
        show_progress(step, 80);
        // A number outside the accepted range is logged as a date, while text that is no number
        // adds nothing to the message.
        auto const shown = milliseconds ? cloud_backend::database_timestamp_to_datetime(*milliseconds).to_string() : "";
        debug::error("SYNC_TIME: Cloudflare bad time format" + shown);
    }
    show_progress(step, 100);
}

} // namespace velmora
