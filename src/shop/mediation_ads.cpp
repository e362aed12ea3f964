/*
 * Runs ads in a cycle: load one, offer it, show it, report how the showing ended and load the
 * next. initialize() starts the service, whose ready callback registers the listeners, requests
 * the first ads and starts the availability poll. After that the service's events arrive through
 * on_event(), which updates the state, schedules retries of failed loads and sends the streams
 * that other code can listen to. m_ad_is_on and m_display_timeout describe the showing in progress
 * and are shared by rewarded and interstitial ads.
 */
#include "shop/mediation_ads.h"

#include "app/analytics.h"
#include "app/internet_connection.h"
#include "app/mmp.h"
#include "common/debug.h"
#include "common/helpers.h"
#include "model/live.h"
#include "services/services.h"
#include "services/settings.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace velmora {

namespace {

using services::ad_event;
using services::ad_kind;

// Caps the wait between load attempts at 1 << 6, which is 64 seconds.
constexpr int longest_retry_exponent = 6;

services::ad_mediation& sdk()
{
    return services::get().ads();
}

// The two kinds differ in their prefix and in the wording of a failed display:
// OnRewardedAdFailedToDisplayEvent against Interstitial.OnAdDisplayFailedEvent. The result is only
// logged.
std::string event_name(ad_kind kind, ad_event event)
{
    bool const is_rewarded = kind == ad_kind::rewarded;
    auto const named = [is_rewarded](std::string const& what) {
        return (is_rewarded ? "OnRewardedAd" : "Interstitial.OnAd") + what + "Event";
    };
    switch (event) {
    case ad_event::loaded:
        return named("Loaded");
    case ad_event::load_failed:
        return named("LoadFailed");
    case ad_event::displayed:
        return named("Displayed");
    case ad_event::display_failed:
        return named(is_rewarded ? "FailedToDisplay" : "DisplayFailed");
    case ad_event::clicked:
        return named("Clicked");
    case ad_event::revenue_paid:
        return named("RevenuePaid");
    case ad_event::reward_received:
        return named("ReceivedReward");
    case ad_event::hidden:
        return named("Hidden");
    }
    return {};
}

struct replaced_adapter {
    std::unique_ptr<mediation_ads> adapter;
};

} // namespace

mediation_ads& mediation_ads::instance()
{
    auto const& replaced = engine::process_wide<replaced_adapter>().adapter;
    return replaced ? *replaced : engine::process_wide<mediation_ads>();
}

// Assigning destroys the adapter that was installed before, so a reference to it from instance()
// must not be kept across this call.
void mediation_ads::set_instance(std::unique_ptr<mediation_ads> replacement)
{
    engine::process_wide<replaced_adapter>().adapter = std::move(replacement);
}

void mediation_ads::log_event(std::string const& ending)
{
    analytics::log_event(services::settings().ad_event_prefix + ending);
}

void mediation_ads::initialize(ads::action const& on_ready, bool use_interstitials, bool reset_previous_consent)
{
    debug::error(format_text("{0} use_interstitials:{1}", services::settings().ad_sdk_name, use_interstitials));
    m_use_interstitials = use_interstitials;
    // Without a valid store the setup ends here: on_ready is not called, no listener is registered
    // and the poll does not start.
    if (!helpers::is_valid_store())
        return;

    sdk().set_user_consent(true);
    // The lambda holds its own copy of on_ready, because the callback can run after initialize()
    // has returned and the caller's object is gone.
    sdk().initialize(
        services::settings().ad_sdk_key, guard([=, this] { on_sdk_ready(on_ready, reset_previous_consent); }));
}

void mediation_ads::on_sdk_ready(ads::action const& on_ready, bool reset_previous_consent)
{
    // The listeners go in before the first loads, so that the outcome of those loads cannot be
    // missed.
    if (m_use_interstitials)
        listen(ad_kind::interstitial);
    listen(ad_kind::rewarded);
    load_rewarded_ad_now();
    if (m_use_interstitials)
        load_inter_ad_now();

    mmp::initialize(reset_previous_consent);
    if (on_ready)
        on_ready();
    debug::error(services::settings().ad_sdk_name + " ready!");
    routine_runner::execute(update_per_second());
}

void mediation_ads::listen(ad_kind kind)
{
    sdk().set_listener(
        kind, guard([this, kind](ad_event event, services::ad_info const& ad) { on_event(kind, event, ad); }));
}

void mediation_ads::on_event(ad_kind kind, ad_event event, services::ad_info const& ad)
{
    debug::log(event_name(kind, event));
    switch (event) {
    case ad_event::loaded:
        return on_loaded(kind, ad);
    case ad_event::load_failed:
        return on_load_failed(kind);
    case ad_event::displayed:
        // An ad that was given up on may still appear.
        m_ad_is_on = true;
        m_display_timeout.stop();
        return on_video_displayed.send();
    case ad_event::display_failed:
        return end_showing(kind, on_video_failed);
    case ad_event::clicked:
        return;
    case ad_event::revenue_paid:
        return track_ad_revenue(ad);
    // A reward does not end the showing. m_ad_is_on stays set until the hidden event or a failure
    // arrives.
    case ad_event::reward_received:
        return on_video_do_reward.send();
    case ad_event::hidden:
        return end_showing(kind, on_video_hidden);
    }
}

void mediation_ads::on_loaded(ad_kind kind, services::ad_info const& ad)
{
    // An ad that has come can be offered at once, not only at the next look a second later.
    update_avilability();
    if (kind == ad_kind::interstitial) {
        m_inter_retry_attempt = 0;
        return;
    }
    m_loaded_ad_network = ad.network_name;
    m_loaded_ad_format = ad.ad_format;
    m_loaded_ad_placement = ad.network_placement;
    m_loaded_ad_ad_unit = ad.ad_unit_id;
    m_loaded_ad_creative = ad.creative_id;
    m_rewarded_retry_attempt = 0;
}

void mediation_ads::on_load_failed(ad_kind kind)
{
    bool const is_rewarded = kind == ad_kind::rewarded;
    // The counter goes up before it is used, so the waits are 2, 4, 8, 16, 32 and then 64 seconds
    // for every later failure. A successful load of the same kind sets the counter back to 0, and
    // the next failure waits 2 seconds again.
    int const attempt = ++(is_rewarded ? m_rewarded_retry_attempt : m_inter_retry_attempt);
    initiate_delayed_ad_loading(static_cast<float>(1 << std::min(attempt, longest_retry_exponent)),
        is_rewarded ? ads::ad_type::rewarded : ads::ad_type::interstitials);
}

void mediation_ads::end_showing(ad_kind kind, empty_stream const& outcome)
{
    // The state is settled and the next ad requested before the outcome is sent, so a listener
    // already finds m_ad_is_on false and the timeout stopped.
    m_ad_is_on = false;
    m_display_timeout.stop();
    load(kind);
    outcome.send();
}

void mediation_ads::load(ad_kind kind)
{
    auto const& settings = services::settings();
    sdk().load(kind, kind == ad_kind::rewarded ? settings.rewarded_ad_unit_id : settings.interstitial_ad_unit_id);
}

void mediation_ads::initiate_delayed_ad_loading(float seconds, ads::ad_type type)
{
    routine_runner::execute(load_ad_delayed_sec_impl(seconds, type));
}

routine mediation_ads::load_ad_delayed_sec_impl(float seconds, ads::ad_type type)
{
    co_await wait_seconds(seconds);
    load(type == ads::ad_type::rewarded ? ad_kind::rewarded : ad_kind::interstitial);
}

void mediation_ads::show_interstitial()
{
    if (m_use_interstitials)
        show(ad_kind::interstitial);
}

void mediation_ads::show(ad_kind kind)
{
    // The service is asked directly here; the polled flags may be out of date. When no ad is
    // ready, the failure path also requests a new one.
    if (sdk().is_ready(kind)) {
        m_ad_is_on = true;
        // The timeout starts before the service is told to show. If the service answered from
        // inside show(), the event would then find a running timeout to stop, instead of one that
        // starts afterwards and fails a good showing.
        m_display_timeout = routine_runner::execute(give_up_when_stalled(kind));
        sdk().show(kind);
    } else {
        end_showing(kind, on_video_failed);
    }
    update_avilability();
}

routine mediation_ads::give_up_when_stalled(ad_kind kind)
{
    // The displayed, display_failed and hidden events stop this routine, so it gets past the wait
    // only when none of them has come in time.
    co_await wait_seconds(display_timeout_seconds);
    end_showing(kind, on_video_failed);
}

bool mediation_ads::is_reward_available() const
{
    // The cheat counts only in a developer build. It changes this answer alone: show() does not
    // consult it.
    return m_reward_available && !(live::tunables().developer_build && live::document().system.cheats.blocked_ads);
}

void mediation_ads::update_avilability()
{
    bool const is_online = internet_connection::valid();
    // Offline, the flags become false without asking the service. The interstitial flag is left
    // untouched when interstitials are not in use.
    m_reward_available = is_online && sdk().is_ready(ad_kind::rewarded);
    if (m_use_interstitials)
        m_inter_available = is_online && sdk().is_ready(ad_kind::interstitial);
}

routine mediation_ads::update_per_second()
{
    while (true) {
        update_avilability();
        co_await wait_seconds(1);
    }
}

} // namespace velmora
