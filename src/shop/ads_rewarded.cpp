/*
 * Takes a rewarded ad from the request to the credit through the mediation adapter, and holds the
 * steps that other flows reuse. The main coroutine waits for a load, saves what is about to be
 * shown, and sleeps while the adapter's handlers set flags and stamp times in the saved record. It
 * then reports the outcome, saves again and notes the time. If no ad loads in time, the action is
 * told true and none is shown.
 */
#include "shop/ads.h"

#include "app/analytics.h"
#include "app/network_time.h"
#include "common/debug.h"
#include "model/live.h"
#include "model/logic.h"
#include "shop/ad_showing.h"
#include "shop/mediation_ads.h"

namespace velmora {

namespace {

constexpr float load_check_seconds = 0.25F;

ads_save_data& record()
{
    return live::document().ads_save_data;
}

void record_start(mediation_ads const& adapter)
{
    auto& last_ad = record();
    last_ad.last_time_watch_start = date_time::utc_now();
    last_ad.last_time_watched_ad_unit = adapter.m_loaded_ad_ad_unit;
    last_ad.last_time_watched_creative = adapter.m_loaded_ad_creative;
    last_ad.last_time_watched_placement = adapter.m_loaded_ad_placement;
    last_ad.last_time_watched_network = adapter.m_loaded_ad_network;
    // Stored before the ad opens, so its details remain if the app does not come back.
    live::save();
}

void record_end()
{
    ++record().rewarded_ad_watched_count;
    record().last_time_watch_end = date_time::utc_now();
    live::save();
}

void listen(mediation_ads& adapter, ad_showing& showing)
{
    adapter.on_video_failed.subscribe(showing.bindings, [&showing] {
        record().last_time_failed = date_time::utc_now();
        debug::error("!!!!!!!!!!!!!failed");
        showing.failed = true;
    });
    adapter.on_video_hidden.subscribe(showing.bindings, [&showing] {
        record().last_time_hidden = date_time::utc_now();
        debug::error("!!!!!!!!!!!!!hidden");
        showing.hidden = true;
    });
    adapter.on_video_do_reward.subscribe(showing.bindings, [&showing] {
        debug::error("!!!!!!!!!!!!!rewarded");
        record().last_time_rewarded = date_time::utc_now();
        showing.rewarded = true;
        mediation_ads::log_event("_rewarded_end");
    });
}

} // namespace

routine ads::mediation_watch_rewarded_impl(result_action on_watched)
{
    auto& adapter = mediation_ads::instance();
    co_await ad_showing::show_opening_message();
    if (!co_await wait_for_load([&adapter] { return adapter.is_reward_available(); })) {
        co_await grant_without_ad(on_watched);
        co_return;
    }

    // The flag goes up only now, so the wait for a load does not count as watching.
    auto const watching = engine::hold_flag(m_is_watching);
    co_await wait_until([this] { return is_rewarded_ads_available(); });
    record_start(adapter);

    ad_showing showing;
    mediation_ads::log_event("_rewarded_start");
    showing.mute();
    listen(adapter, showing);
    showing.keep_screen_awake();
    debug::error("AAA 0");
    adapter.show_rewarded();
    debug::error("AAA 1");
    co_await wait_until([&showing] { return showing.rewarded || showing.hidden || showing.failed; });

    auto const blocked = ad_showing::block_input();
    debug::error("AAA 2");
    co_await ad_showing::hide_opening_message();
    debug::error("AAA 3");
    co_await showing.wait_for_late_reward();
    if (!showing.rewarded)
        analytics::log_event("ad_finished_without_reward");

    // The save in record_end also stores what the placement has just credited.
    report_result(on_watched, showing.rewarded);
    // A rewarded ad also puts off the next interstitial by the regular cooldown, where those are
    // switched on.
    reset_interstitial_ads_cooldown(false);
    record_end();
    // Not awaited, so the flow ends without waiting for the clock; the time of the last ad is set
    // once the sync is over.
    routine_runner::execute(last_time_watched_impl());
}

// The time runs down only while there is a connection.
task<bool> ads::wait_for_load(std::function<bool()> is_ready)
{
    // With 5 seconds allowed, the load is checked at once and again after each of 20 waits of 0.25
    // seconds, then given up. With 0 it is checked once.
    auto seconds_left = static_cast<float>(live::tunables().seconds_to_wait_ads);
    for (; !is_ready(); seconds_left -= load_check_seconds) {
        if (seconds_left <= 0)
            co_return false;
        co_await live::model().wait_internet();
        co_await wait_seconds(load_check_seconds);
    }
    co_return true;
}

routine ads::grant_without_ad(result_action on_watched)
{
    auto const blocked = ad_showing::block_input();
    co_await ad_showing::hide_opening_message();
    co_await last_time_watched_impl();
    // Called directly and not through report_result, which would raise ad_watched_count although
    // no ad was shown.
    on_watched(true);
    analytics::on_rewarded_without_ad_watched();
}

void ads::report_result(result_action const& on_watched, bool rewarded)
{
    on_watched(rewarded);
    if (rewarded) {
        ++live::common().ad_watched_count;
        analytics::on_rewarded_ad_watched();
    }
}

routine ads::last_time_watched_impl()
{
    // The clock is synchronised first, as live::now is read right after it.
    co_await network_time::instance().sync_time(true);
    m_last_time_ad_watched = live::now();
}

} // namespace velmora
