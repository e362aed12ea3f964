/*
 * Follows a rewarded ad from the request, through the card on the screen, to a callback that gets
 * true or false, and checks what is muted, blocked, counted and saved on the way. Mishaps are made
 * by failing, delaying or stalling named service calls such as ads.show and ads.reward. Results
 * gather in one list for the whole test, so its final content also shows that no callback came
 * twice. The ad_mediation tests work below this flow, on the retries of loading and the reports of
 * revenue.
 */
#include "shop/ads_fixture.h"

#include "app/application.h"
#include "engine/clock.h"
#include "shop/mediation_ads.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using rewarded_flow = ads_fixture;

TEST_F(rewarded_flow, a_watched_ad_is_rewarded_counted_and_saved_with_its_credit)
{
    start_playing();
    // Switched off first, so that finding it on during the ad is the work of the flow.
    engine::device::keep_screen_awake(false);
    ads::instance().watch_rewarded([this](bool rewarded) {
        results.push_back(rewarded);
        // The credit is made inside the callback. Finding 777 after the restart shows that the
        // flow saves after calling back, not before.
        data().common.crystals = 777;
    });
    player().await("ad_card");
    EXPECT_TRUE(is_muted());
    EXPECT_TRUE(engine::device::keeps_screen_awake());
    EXPECT_TRUE(shop_hooks::get().is_watching_ad());

    await_result();
    // From here on nothing may be written, so the restart below reads the save that the flow
    // itself has made.
    application::instance().saving_allowed = false;
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(player().events(),
        ElementsAre(sdk_event("_rewarded_start"), "ad_impression", "revenue_all", sdk_event("_rewarded_end")));
    expect_game_goes_on();
    EXPECT_FALSE(engine::device::keeps_screen_awake());
    EXPECT_TRUE(shop_hooks::get().is_ad_watched_recently());
    player().wait(4);
    EXPECT_FALSE(shop_hooks::get().is_ad_watched_recently());

    restart();
    EXPECT_EQ(data().common.crystals, 777);
    EXPECT_EQ(data().common.ad_watched_count, 1);
    auto const& record = data().ads_save_data;
    EXPECT_EQ(record.rewarded_ad_watched_count, 1);
    EXPECT_EQ(record.last_time_watched_ad_unit, services::settings().rewarded_ad_unit_id);
    // The stamps must follow one another strictly: the reward comes after the start of the ad and
    // before its end.
    EXPECT_LT(record.last_time_watch_start, record.last_time_rewarded);
    EXPECT_LT(record.last_time_rewarded, record.last_time_watch_end);
}

TEST_F(rewarded_flow, with_no_ad_the_reward_is_granted_after_the_wait_and_nothing_is_counted)
{
    start_playing(false, 1);
    // With nothing loaded an ad is not reported as available at first, but it is 5 seconds later,
    // because the reward can then be had without one.
    EXPECT_FALSE(ads::instance().is_rewarded_ads_available());
    player().wait(5);
    EXPECT_TRUE(ads::instance().is_rewarded_ads_available());

    ask_for_ad();
    // After 3 seconds the message is still up and no result has come: the reward has to be waited
    // for.
    player().wait(3);
    EXPECT_TRUE(player().visible("ad_opening_message_controller"));
    EXPECT_THAT(results, IsEmpty());
    await_result();
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(player().events(), ElementsAre("no_ad_rewarded"));
    // The reward was granted, yet both counters stay at 0: they count ads, not rewards.
    EXPECT_EQ(data().common.ad_watched_count, 0);
    EXPECT_EQ(data().ads_save_data.rewarded_ad_watched_count, 0);
    expect_game_goes_on();
}

TEST_F(rewarded_flow, the_wait_stands_still_without_a_connection_and_shows_an_ad_that_comes)
{
    start_playing();
    play("network off\nwait 1.5");
    ask_for_ad();
    // Online, the wait for a missing ad ends in a reward. Offline, even 20 seconds bring no
    // result.
    player().wait(20);
    EXPECT_THAT(results, IsEmpty());
    play("network on\nawait ad_card");
    await_result();
    // The count of 1 tells that the result came from an ad and not from the end of the wait.
    EXPECT_EQ(data().common.ad_watched_count, 1);
    expect_game_goes_on();
}

TEST_F(rewarded_flow, an_ad_that_goes_wrong_gives_no_reward_and_the_next_one_plays)
{
    start_playing();
    auto& calls = local().calls();
    // Each mishap strikes just after an ad has been asked for, when the flow is already under way.
    // A reward that is 3 seconds late is lost, while the delay of 0.7 in the next test can still
    // count.
    std::pair<char const*, std::function<void()>> const mishaps[] = {
        {"fails to display", [&] { calls.fail("ads.show"); }},
        {"has gone stale", [&] { local().ads().expire(services::ad_kind::rewarded); }},
        {"is closed early", [&] { tap_when_shown("ad_card/m_close_button"); }},
        {"never sends its reward", [&] { calls.fail("ads.reward"); }},
        {"sends its reward too late", [&] { calls.delay("ads.reward", 3); }},
        {"never appears", [&] { calls.stall("ads.show"); }},
    };
    for (auto const& [name, happen] : mishaps) {
        SCOPED_TRACE(name);
        ask_for_ad();
        happen();
        await_result();
        EXPECT_FALSE(results.back());
        EXPECT_THAT(player().events(), Contains("ad_finished_without_reward"));
        expect_game_goes_on();

        // The stalled ad appears now, with no flow waiting for it.
        calls.restore("ads.show");
        calls.restore("ads.reward");
        // Long enough for the late reward to arrive as well, so that it cannot slip into the next
        // mishap.
        player().wait(7);
        expect_game_goes_on();
    }

    ask_for_ad();
    await_result();
    // Exactly seven results for seven requests, so none of the stragglers has called back.
    EXPECT_THAT(results, ElementsAre(false, false, false, false, false, false, true));
    // The two counters differ: seven requests make 7 here, while the common one rises only for the
    // single ad that was rewarded.
    EXPECT_EQ(data().ads_save_data.rewarded_ad_watched_count, 7);
    EXPECT_EQ(data().common.ad_watched_count, 1);
}

TEST_F(rewarded_flow, a_reward_that_comes_after_the_ad_has_closed_counts_only_with_the_workaround)
{
    start_playing();
    // The delay puts the reward shortly after the ad has closed, which the event below confirms.
    local().calls().delay("ads.reward", 0.7);
    ask_for_ad();
    await_result();
    EXPECT_THAT(player().events(), Contains("close_before_reward_3"));

    player().wait(2);
    // Nothing but the switch changes: the same delay of 0.7 now gives false.
    tunables().use_reward_close_hack = false;
    ask_for_ad();
    await_result();
    EXPECT_THAT(results, ElementsAre(true, false));
}

TEST_F(rewarded_flow, taps_do_not_reach_the_game_between_the_message_and_the_reward)
{
    start_playing();
    // Taps the upgrade button in the gap between the message and the result. An unchanged number
    // of results shows that the flow was still running at the tap, and unchanged energy that the
    // tap did not get through.
    auto const tap_after_message = [this] {
        ask_for_ad();
        ASSERT_TRUE(step_until([this] { return !player().visible("ad_opening_message_controller"); }));
        auto const earlier = results.size();
        player().tap("disaster_item_controller/m_upgrade_button");
        EXPECT_EQ(results.size(), earlier);
        EXPECT_EQ(live::world().energy, 1000);
        await_result();
    };
    // Enough to pay for an upgrade, as the last tap of the test proves by spending some. Otherwise
    // a blocked tap would look the same as one that could not be afforded.
    live::world().energy = 1000;

    // Widens the gap, so that the tap falls well inside it.
    local().calls().delay("ads.reward", 1.5);
    tap_after_message();

    // Without an ad it is the clock that takes its time.
    tunables().developer_build = true;
    data().system.cheats.blocked_ads = true;
    local().calls().delay("backend", 2);
    tap_after_message();

    EXPECT_THAT(results, ElementsAre(true, true));
    EXPECT_THAT(player().events(), Contains("no_ad_rewarded"));
    player().tap("disaster_item_controller/m_upgrade_button");
    EXPECT_LT(live::world().energy, 1000);
}

// Waits for the ad inside a routine of its own, which the test can stop while the ad is up. The
// routine keeps a plain pointer, so the flag has to outlive it.
routine wait_for_ad(bool* called)
{
    co_await ads::instance().watch_rewarded_and_wait([called](bool) { *called = true; });
}

TEST_F(rewarded_flow, a_flow_outlives_a_caller_that_is_stopped_and_does_not_call_it)
{
    start_playing();
    bool called = false;
    auto const caller = routine_runner::execute(wait_for_ad(&called));
    player().await("ad_card");
    caller.stop();
    // The ad runs to its end without the caller: it is counted and the game goes on, but the
    // callback of the stopped routine stays silent.
    player().wait(6);
    EXPECT_FALSE(called);
    EXPECT_EQ(data().common.ad_watched_count, 1);
    expect_game_goes_on();
}

using ad_mediation = ads_fixture;

TEST_F(ad_mediation, failed_loads_are_retried_after_a_doubling_delay_that_a_success_resets)
{
    start_playing();
    // Clears the recorded loads, then steps until the next one. The limit of 70 seconds leaves
    // room for the longest delay of 64.
    auto const seconds_to_next_load = [this] {
        auto const start = engine::time::now();
        local().calls().take("ads.load");
        EXPECT_TRUE(step_until([this] { return local().calls().count("ads.load") > 0; }, 70));
        return engine::time::now() - start;
    };
    // Asks for a load at once, so that the chain of retries starts at a known moment. Loads go on
    // failing until the call is restored.
    auto const fail_a_load = [this] {
        local().calls().fail("ads.load");
        mediation_ads::instance().load_rewarded_ad_now();
    };

    fail_a_load();
    // Each measurement begins at the load that ended the one before, so the delays are read one
    // after another.
    for (int const delay : {2, 4, 8, 16, 32, 64})
        EXPECT_NEAR(seconds_to_next_load(), delay, 0.2);
    // One second of the next delay passes before loading works again. The 63 that remain show that
    // the delay is still 64 and has not doubled to 128.
    player().wait(1);
    local().calls().restore("ads.load");
    EXPECT_NEAR(seconds_to_next_load(), 63, 0.2);

    // The load that has just succeeded resets the delay, so the next failure starts again from 2.
    player().wait(1);
    fail_a_load();
    EXPECT_NEAR(seconds_to_next_load(), 2, 0.2);
}

TEST_F(ad_mediation, revenue_is_always_summed_and_reported_as_the_switches_say)
{
    start_playing();
    // Returns the events of this one payment: the exact lists below rely on events() handing over
    // only what is new since the last call.
    auto const earn = [this](std::string const& network) {
        mediation_ads::track_ad_revenue({.network_name = network, .revenue_usd = 0.25});
        player().wait(0.2);
        return player().events();
    };
    auto const log = [this] { return local().realtime().children({"logs", context::current().m_user_id.m_value}); };

    EXPECT_THAT(earn("Local"), ElementsAre("ad_impression", "revenue_all"));
    EXPECT_THAT(log(), IsEmpty());

    tunables().ad_impression_test2 = false;
    tunables().send_ad_impression_to_adjust = false;
    tunables().send_ad_network_name_event = true;
    tunables().send_ad_impression_to_database = true;
    // The event depends on the network's name. CROSS_PROMO counts within a longer name, while
    // Express gives nothing although it has an x and a p in it. An empty name gives no event
    // either.
    EXPECT_THAT(earn("Our CROSS_PROMO"), ElementsAre("rewarded_by_house"));
    EXPECT_THAT(earn("XP"), ElementsAre("rewarded_by_house"));
    EXPECT_THAT(earn("BIDDING"), ElementsAre("rewarded_by_exchange"));
    EXPECT_THAT(earn("Express"), IsEmpty());
    EXPECT_THAT(earn(""), IsEmpty());

    // Six payments of 0.25 make 1.5, including those that sent no event. Attribution got only the
    // first, before its switch went off, and the database the five after its switch went on.
    EXPECT_EQ(data().common.total_ad_revenue, 1.5F);
    EXPECT_EQ(local().calls().count("attribution.track_ad_revenue"), 1U);
    ASSERT_EQ(log().size(), 5U);
    EXPECT_THAT(log()[0], testing::ContainsRegex(R"("text":".*CROSS_PROMO.*","time":"../../.... ..:..:..")"));
}

} // namespace
} // namespace velmora
