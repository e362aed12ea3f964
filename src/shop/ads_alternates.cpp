/*
 * Runs a rewarded ad through one of three alternate adapters, using one shared coroutine whose
 * differences are switches on a path value. An entry point fills in a path and passes it to
 * follow, which waits for a load, lets the path show the ad, and then sleeps until adapter events
 * have set flags on a local ad_showing. Those flags decide what the caller's action is told. The
 * watching flag and the time of the last ad are shared with the mediation flow.
 */
#include "shop/ads.h"

#include "app/analytics.h"
#include "app/network_time.h"
#include "common/debug.h"
#include "model/live.h"
#include "shop/ad_showing.h"
#include "shop/inert_ad_adapters.h"

namespace velmora {

// An alternate network, and the habits in which its flow differs from the others.
struct ads::alternate_path {
    engine::ref<inert_ad_adapter> adapter;
    std::string network;
    // Waits for a load, and for a late reward, as the mediation flow does.
    bool waits_like_mediation = false;
    // Without this the start is reported when the ad is asked for, and a reward does not end the wait.
    bool reports_opening = true;
    bool resynchronises_clock = true;
    bool logs_steps = false;

    void log_step(int step) const
    {
        if (logs_steps)
            debug::error("wait " + to_text(step));
    }

    // An adapter that is missing, or that puts nothing on the screen, sends no event: that counts as a failure.
    void show(ad_showing& showing) const
    {
        if (!adapter) {
            showing.failed = true;
            return;
        }

        auto const on_start = [this, &showing] {
            analytics::log_event(network + "_rewarded_start");
            showing.mute();
        };
        // Subscribed before show_rewarded, so that an event raised inside that call is not lost.
        adapter->on_video_closed.subscribe(showing.bindings, [&showing] { showing.hidden = true; });
        adapter->on_video_failed.subscribe(showing.bindings, [&showing] { showing.failed = true; });
        adapter->on_video_do_reward.subscribe(showing.bindings, [this, &showing] {
            analytics::log_event(network + "_rewarded_end");
            showing.rewarded = true;
        });
        if (reports_opening)
            adapter->on_ad_opening.subscribe(showing.bindings, on_start);
        else
            on_start();

        adapter->show_rewarded();
        // An ad that opened and closed within the call has set hidden, so it is not taken for a
        // failure here.
        if (!adapter->m_ad_is_on && !showing.hidden)
            showing.failed = true;
    }
};

routine ads::adapter_a_watch_rewarded_impl(result_action on_watched)
{
    alternate_path const path{.adapter = idle_ads_adapter_a::instance.get(),
        .network = idle_ads_adapter_a::network_name,
        .reports_opening = false,
        .resynchronises_clock = false,
        .logs_steps = true};
    co_await follow(path, on_watched);
    // The pointer is read again, since the wait may have outlasted the adapter.
    if (idle_ads_adapter_a::instance)
        idle_ads_adapter_a::instance->load();
}

routine ads::adapter_b_watch_rewarded_impl(result_action on_watched)
{
    return follow({.adapter = idle_ads_adapter_b::instance.get(),
                      .network = idle_ads_adapter_b::network_name,
                      .waits_like_mediation = true},
        std::move(on_watched));
}

routine ads::standby_watch_rewarded_impl(result_action on_watched)
{
    return follow({.adapter = standby_rewarded_ads::instance.get(), .network = standby_rewarded_ads::network_name},
        std::move(on_watched));
}

routine ads::follow(alternate_path path, result_action on_watched)
{
    engine::scope_guard const stop_watching([this] { m_is_watching = false; });
    // Paths that do not wait like mediation count as watching from the start, the others once an
    // ad is ready. The guard above clears the flag on every way out.
    m_is_watching = m_is_watching || !path.waits_like_mediation;
    co_await ad_showing::show_opening_message();

    path.log_step(1);
    bool const is_ready = co_await wait_for_load([this, &path] {
        return path.waits_like_mediation ? path.adapter && path.adapter->is_reward_available()
                                         : is_rewarded_ads_available();
    });
    if (!is_ready && path.waits_like_mediation) {
        co_await grant_without_ad(on_watched);
        co_return;
    }

    m_is_watching = true;
    ad_showing showing;
    auto const has_ended = [&showing] { return showing.hidden || showing.failed; };
    path.log_step(2);
    if (is_ready)
        path.show(showing);
    else
        showing.failed = true;
    // A path that reports its opening moves on at the reward, while the ad may still be open.
    co_await wait_until([&] { return has_ended() || (path.reports_opening && showing.rewarded); });

    path.log_step(3);
    // The tunable is in milliseconds: 1500 gives a wait of 1.5 seconds.
    if (!path.waits_like_mediation && showing.may_reward_late())
        co_await wait_seconds(static_cast<double>(live::tunables().delay_after_ad_close_ms) / 1000);

    path.log_step(4);
    auto const blocked = ad_showing::block_input();
    co_await ad_showing::hide_opening_message();
    path.log_step(5);
    // A reward can end the first wait with the ad still up. Here the ad must have closed or
    // failed, though a path that waits like mediation also goes on once the app has focus.
    co_await wait_until([&] { return has_ended() || (path.waits_like_mediation && m_app_focused); });
    if (path.resynchronises_clock)
        co_await network_time::instance().sync_time(true);
    if (path.waits_like_mediation)
        co_await showing.wait_for_late_reward();

    path.log_step(6);
    m_last_time_ad_watched = live::now();
    report_result(on_watched, showing.rewarded);
}

} // namespace velmora
