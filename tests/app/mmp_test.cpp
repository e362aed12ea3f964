/*
 * Checks what is sent to the attribution service: one-time events, ad and purchase events, consent
 * flags and debug reports. A test sets the player's age and session count, registers events whose
 * token equals their key, triggers the hooks and compares the tokens that take_tracked returns.
 * Each take removes what it returns, so every comparison covers only the calls since the one
 * before. Fired events and watched ads are kept in the save, which is why some tests look there
 * too.
 */
#include "app/mmp.h"
#include "app/network_time.h"
#include "app/reporting_fixture.h"
#include "model/config.h"
#include "model/save/save_data.h"

#include <fmt/format.h>

namespace velmora {

using testing::ElementsAre;
using testing::IsEmpty;

class mmp_test : public reporting_fixture {
protected:
    // Age is set by moving the first opening back from the current network time, so no waiting is
    // needed and the limits can be met to the second.
    static void set_age(int sessions, std::int64_t seconds)
    {
        data().common.sessions_count = sessions;
        data().common.first_open_time = network_time::instance().now() - seconds;
    }

    // Gives each key itself as its token, with thresholds that are met.
    static void register_by_name(std::vector<std::string> const& keys)
    {
        for (auto const& key : keys)
            mmp::register_one_time_event(key, key, 0, 0);
    }

    // The start of the game has already reported sharing once, so those calls are dropped and
    // initialize is run again to see only its own.
    std::vector<std::string> sharing_at_start(bool reset_previous_consent)
    {
        take("attribution.track_third_party_sharing");
        mmp::initialize(reset_previous_consent);
        return take("attribution.track_third_party_sharing");
    }
};

TEST_F(mmp_test, a_one_time_event_waits_for_both_thresholds_and_fires_once_per_install)
{
    start();
    // Fires only above 2 sessions and above 20 minutes, which is 1200 seconds. So 3 sessions with
    // 1201 seconds pass, while 2 sessions or exactly 1200 seconds do not, and neither does another
    // index.
    mmp::register_one_time_event(1, "key", "token", 2, 20);
    auto const fire_at = [&](int sessions, int seconds, int index = 1) {
        set_age(sessions, seconds);
        mmp::try_fire_one_time_event(index, "key");
        return take_tracked();
    };
    EXPECT_THAT(fire_at(2, 1201), IsEmpty());
    EXPECT_THAT(fire_at(3, 1200), IsEmpty());
    EXPECT_THAT(fire_at(3, 1201, 0), IsEmpty());
    EXPECT_THAT(fire_at(3, 1201), ElementsAre("token"));
    EXPECT_THAT(fire_at(3, 1201), IsEmpty());

    // The event is registered anew, so only the record in the save can keep it from firing again.
    restart();
    mmp::register_one_time_event(1, "key", "token", 2, 20);
    EXPECT_THAT(fire_at(3, 1201), IsEmpty());
}

TEST_F(mmp_test, ads_of_the_first_day_fire_their_events_at_the_exact_counts)
{
    set_remote("adjust_rewarded_event", "");
    start();
    set_age(1, 60);
    // Every count from 1 to 30 has both events registered, so one fired at a wrong count would
    // show up in the list.
    for (int count = 1; count <= 30; ++count)
        register_by_name(
            {fmt::format("watched {} ads in 24h", count), fmt::format("watched {} ads in 24h or payment", count)});

    for (int count = 1; count <= 14; ++count)
        mmp::on_rewarded_ad_watched();
    // At 10 ads only the plain event fires; the variant with a payment stops at 5.
    EXPECT_THAT(take_tracked(),
        ElementsAre("watched 3 ads in 24h", "watched 3 ads in 24h or payment", "watched 5 ads in 24h",
            "watched 5 ads in 24h or payment", "watched 10 ads in 24h"));

    // 86,400 seconds is already past the first day. The ad fires nothing but still joins the
    // history as the fifteenth.
    set_age(1, 86'400);
    mmp::on_rewarded_ad_watched();
    EXPECT_THAT(take_tracked(), IsEmpty());
    EXPECT_EQ(data().common.watched_ads.size(), 15u);
}

TEST_F(mmp_test, a_purchase_reports_unconverted_revenue_and_counts_as_ads_on_the_first_day_only)
{
    start();
    // The product name of the xlarge pack contains that of the large one, so registering both
    // shows that names are compared whole.
    register_by_name({"payer", "large crystals amount", "xlarge crystals amount", "watched 3 ads in 24h or payment",
        "watched 5 ads in 24h or payment"});
    set_age(1, 86'400);
    mmp::on_purchase("com.brisvane.velmora.xlarge_crystals_amount", "tx1", 10, "EUR");
    mmp::send_ad_and_purchase_dependent_one_time_events(true);
    EXPECT_THAT(take_tracked(),
        ElementsAre("payer", "xlarge crystals amount", "t2pxna revenue=7 currency=EUR transaction_id=tx1"));

    // One second earlier it is still the first day, and the payment alone fires the events for
    // both 3 and 5 ads, though none was watched.
    set_age(1, 86'399);
    mmp::send_ad_and_purchase_dependent_one_time_events(true);
    EXPECT_THAT(take_tracked(), ElementsAre("watched 3 ads in 24h or payment", "watched 5 ads in 24h or payment"));
}

TEST_F(mmp_test, only_the_first_three_time_travels_of_a_universe_have_tokens_of_their_own)
{
    start();
    // The second argument counts from zero, so 2 is the third time travel and adds a token of its
    // own. With 3, or in universe 100, only the common token is sent.
    mmp::on_reset(1, 2);
    mmp::on_reset(1, 3);
    mmp::on_reset(100, 0);
    EXPECT_THAT(take_tracked(), ElementsAre("u9wp2k", "j6sn0c", "u9wp2k", "u9wp2k"));
}

TEST_F(mmp_test, switched_off_it_still_tracks_a_universes_end_and_keeps_the_ad_history)
{
    set_remote("use_adjust", "false");
    start();
    set_age(1, 60);
    register_by_name({"payer"});
    mmp::on_purchase("product", "tx1", 10, "EUR");
    mmp::try_fire_one_time_event("payer");
    mmp::on_tutorial_complete();
    mmp::on_rewarded_ad_watched();
    mmp::on_max_number_reached(0);
    mmp::on_world_finished(2);
    mmp::on_world_finished(100);
    EXPECT_THAT(take_tracked(), ElementsAre("w7tm3d", "p5gx2k"));
    // The attempt to fire "payer" must not mark it as fired while tracking is off.
    EXPECT_THAT(data().common.marketing.one_time_fired_event_ids, IsEmpty());
    EXPECT_EQ(data().common.watched_ads.size(), 1u);
}

TEST_F(mmp_test, sharing_is_allowed_in_full_where_no_consent_is_required)
{
    start();
    EXPECT_THAT(sharing_at_start(true),
        ElementsAre("google_dma enabled=true eea=0 ad_personalization=1 ad_user_data=1",
            "google_dma eea=0 ad_personalization=1 ad_user_data=1"));
}

TEST_F(mmp_test, sharing_follows_the_purposes_that_the_player_agreed_to)
{
    // Positions count from one. Without the first purpose both flags are 0, without the third
    // ad_user_data is 0, and without the fourth, here simply absent, ad_personalization is 0.
    std::pair<char const*, char const*> const cases[] = {{"0111", "ad_personalization=0 ad_user_data=0"},
        {"1101", "ad_personalization=1 ad_user_data=0"}, {"111", "ad_personalization=0 ad_user_data=1"}};
    for (auto const& [purposes, flags] : cases) {
        // A profile folder for each case keeps the previous answer out of the next launch.
        options.game.engine.profile = folder.path() + "/" + purposes;
        launch();
        local().consent().require_consent(purposes);
        reach_game();
        EXPECT_THAT(sharing_at_start(false), ElementsAre(std::string("google_dma eea=1 ") + flags));
        quit();
    }
}

TEST_F(mmp_test, debug_reports_name_the_campaign_in_a_form_fit_for_event_names)
{
    set_remote("log_mmp_debug_data", "true");
    start();
    local().attribution().set_record({.adid = "a-1", .network = "Ad Net (v1.2)/5%", .campaign = "abc-defghijklmnop"});
    mmp::initialize(false);
    play("wait 1");
    take_events();

    mmp::send_debug_analytics_events();
    // In the network name spaces turn into underscores and the dot is dropped. The campaign is
    // sent once as it is, once without the dash and cut to 11 letters, and once without the dash
    // at full length.
    EXPECT_THAT(take_events(),
        ElementsAre("attrib_network_Ad_Net__v12_5_", "attrib_campaign_abc-defghijklmnop", "atrb_fxd_cmpgn_abcdefghijk",
            "afc_abcdefghijklmnop", "afc_a1"));
    mmp::log_mmp_data_to_db();
    play("wait 1");
    EXPECT_THAT(local().realtime().children({"mmp_log", local().auth().caller()}),
        ElementsAre(testing::HasSubstr(R"("costAmount":"null")")));
}

} // namespace velmora
