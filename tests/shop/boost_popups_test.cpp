/*
 * Plays the popups that sell the profit, speed and disaster boosts, for an ad, for crystals, for
 * free or under the no-ads pass. The table of two universe boosts lets one test body run over
 * profit and speed, reaching their popups by name and their save fields through pointers to
 * members. The usual path is to open a popup with press, pay, confirm the congratulation and
 * compare the live or stored end time with the clock. Remote values are set before start_playing,
 * while tunables and save fields are also changed in the running game.
 */
#include "app/application.h"
#include "model/calendar.h"
#include "shop/placement_fixture.h"

#include <array>

namespace velmora {
namespace {

using calendar::seconds_per_hour;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// The member pointers are applied to live::world() at the time of use, so the same row reads or
// changes whichever universe is current then.
struct universe_boost {
    std::string name;
    std::string opener;
    std::string ad_popup;
    std::string crystal_popup;
    double world_save_data::* multiplier;
    std::int64_t world_save_data::* end_time;
    std::int64_t world_save_data::* uses_left;

    // Negative once the boost has run out. An end time 14400 seconds ahead gives 4.0.
    double hours_left() const { return static_cast<double>(live::world().*end_time - live::now()) / seconds_per_hour; }
};

// Must stay above the array below, which copies both rows: objects of one file are initialised in
// the order of their definitions.
universe_boost const profit{"profit", "m_profit_boost_button", "profit_boost_controller_old",
    "profit_boost_for_crystals_controller", &world_save_data::profit_multipliers,
    &world_save_data::profit_multipliers_end_time, &world_save_data::profit_multipliers_available};
universe_boost const speed{"speed", "m_speed_boost_holder/m_boost_button", "boost_controller",
    "speed_boost_for_crystals_controller", &world_save_data::speed_multipliers,
    &world_save_data::speed_multipliers_end_time, &world_save_data::speed_multipliers_available};
std::array const both{profit, speed};

// Tolerance in hours, since hours_left is in hours. It takes up the seconds that pass while the
// popups are handled.
constexpr double a_minute = 1.0 / 60;
constexpr auto row_boost_button = "disaster_item_controller[0]/m_boost_button";

using boost_for_an_ad = placement_with_and_without_ad;
using boost_popups = placement_fixture;

TEST_P(boost_for_an_ad, extends_the_universes_boost_until_the_days_uses_are_spent)
{
    // The parameter decides whether ads load. The same rewards are expected either way.
    start_playing(GetParam());
    for (auto const& boost : both) {
        SCOPED_TRACE(boost.name);
        // Two uses for the two watches below, so that the second one spends the last.
        live::world().*boost.uses_left = 2;
        press(boost.opener);
        EXPECT_EQ(player().text("m_show_ad_button"), "Watch");
        EXPECT_THAT(player().text(boost.ad_popup + "/m_desc"), testing::ContainsRegex("x2.*4h"));

        // A watch adds its 4 hours to what is left instead of starting over: 0 + 4 = 4, then 4 + 4
        // = 8.
        for (int const hours : {4, 8}) {
            press("m_show_ad_button");
            press("common_congrats");
            EXPECT_NEAR(boost.hours_left(), hours, a_minute);
        }
        EXPECT_EQ(live::world().*boost.multiplier, 2);
        EXPECT_THAT(player().events(), Contains("ad_" + boost.name + "_boost_rewarded").Times(2));
        // A few seconds of the 8 hours have passed by now, and the timer shows whole minutes,
        // hence 7h 59m.
        EXPECT_THAT(player().text(boost.ad_popup + "/m_timer"), HasSubstr("7h 59m"));
        EXPECT_EQ(player().text("m_show_ad_button"), "Watch more");
        EXPECT_THAT(player().text("m_num_remain_text"), EndsWith(" 0"));
        // The boost is still running, but with no uses left the button is dark in spite of its
        // "Watch more".
        EXPECT_FALSE(is_lit("m_show_ad_button"));
        press("m_close_button");
        expect_game_goes_on();
    }
    // Two boosts, watched twice each.
    expect_ads_shown(4);
}

TEST_P(boost_for_an_ad, speeds_one_disaster_up_and_is_offered_again_afterwards)
{
    // This boost has no crystal price, so it asks for an ad even where the others are sold.
    set_remote("iap_only", "true");
    set_remote("use_disaster_boosts", "true");
    start_playing(GetParam());
    press(row_boost_button);
    EXPECT_THAT(player().text("disaster_boost_controller/m_desc"), testing::MatchesRegex("Watch ad .* for 1m!"));
    EXPECT_EQ(player().text("disaster_boost_controller/m_multiplier"), "x2");

    press("m_show_ad_button");
    press("common_congrats");
    // The boost lasts a minute. Expecting 59 with a margin of 2 accepts 57 to 61 seconds, which
    // covers the time spent on the congratulation.
    EXPECT_NEAR(stored()->worlds.worlds.at(0).disasters.at(0).boost_end_time - live::now(), 59, 2);
    EXPECT_THAT(player().events(), Contains("ad_disaster_boost_rewarded"));
    EXPECT_TRUE(player().visible("m_progress_bar_object"));
    EXPECT_FALSE(player().visible("m_show_ad_button"));
    expect_ads_shown(1);

    // One second longer than the whole boost, counted from after it began, so it has surely ended.
    player().wait(61);
    EXPECT_TRUE(is_lit("m_show_ad_button"));
    press("m_close_button");
    EXPECT_FALSE(player().visible("disaster_boost_controller"));
}

INSTANTIATE_TEST_SUITE_P(all, boost_for_an_ad, testing::Bool(), boost_for_an_ad::name_of);

TEST_F(boost_popups, an_ad_closed_early_gives_nothing_and_can_be_watched_again)
{
    set_remote("use_disaster_boosts", "true");
    start_playing();
    for (auto const& opener : {profit.opener, speed.opener, std::string(row_boost_button)}) {
        SCOPED_TRACE(opener);
        press(opener);
        // The second round proves that closing the first ad left the button usable and the request
        // finished.
        for (int attempt = 0; attempt < 2; ++attempt) {
            press("m_show_ad_button");
            press("ad_card/m_close_button");
            player().wait(4);
        }
        EXPECT_FALSE(player().visible("common_congrats"));
        press("m_close_button");
        expect_game_goes_on();
    }
    EXPECT_EQ(live::world().profit_multipliers_end_time, 0);
    EXPECT_EQ(live::world().speed_multipliers_end_time, 0);
    EXPECT_FALSE(model().is_disaster_boosted(0));
}

TEST_F(boost_popups, the_ad_button_is_deaf_until_the_result_and_a_refused_boost_is_not_announced)
{
    // With no ad loaded the result comes after a delay. The second click and the loss of the last
    // use both have to fall into that gap.
    start_playing(false);
    for (auto const& boost : both) {
        SCOPED_TRACE(boost.name);
        press(boost.opener);
        press("m_show_ad_button");
        // A click, because a tap would only test what covers the button.
        engine::button(engine::probe::find("m_show_ad_button")).click();
        // Taken away while the request is under way. The reward is still reported, once, but the
        // boost finds no use left and is refused, so the end time stays 0.
        live::world().*boost.uses_left = 0;
        player().wait(10);

        EXPECT_THAT(player().events(), Contains("ad_" + boost.name + "_boost_rewarded").Times(1));
        EXPECT_EQ(live::world().*boost.end_time, 0);
        EXPECT_FALSE(player().visible("common_congrats"));
        press("m_close_button");
    }
}

TEST_F(boost_popups, under_the_pass_only_the_disaster_boost_needs_an_ad)
{
    set_remote("use_disaster_boosts", "true");
    start_playing();
    give_no_ads_pass();
    // Under the pass the two popups confirm with different buttons: profit has its own, while
    // speed relabels its ad button as OK.
    for (auto const& [boost, ok_button] : {std::pair(profit, "m_ok_button"), std::pair(speed, "m_show_ad_button")}) {
        SCOPED_TRACE(boost.name);
        // Compared again after the OK, because a boost given under the pass must not spend one of
        // the day's uses.
        auto const uses = live::world().*boost.uses_left;
        press(boost.opener);
        for (auto const* hidden : {"/m_desc", "/m_num_remain_text", "/m_use_crystals_button"})
            EXPECT_FALSE(player().visible(boost.ad_popup + hidden)) << hidden;
        EXPECT_EQ(player().text(ok_button), "OK");
        press(ok_button);
        EXPECT_FALSE(player().visible(boost.ad_popup));
        EXPECT_EQ(live::world().*boost.uses_left, uses);
    }
    EXPECT_EQ(local().calls().count("ads.show"), 0U);

    // The pass does not cover this boost: the ad card has to appear before the congratulation
    // does.
    press(row_boost_button);
    press("m_show_ad_button");
    player().await("ad_card");
    player().await("common_congrats");
    EXPECT_TRUE(model().is_disaster_boosted(0));
}

TEST_F(boost_popups, a_disaster_boost_that_waits_for_the_clock_starts_in_the_universe_of_its_ad)
{
    set_remote("use_disaster_boosts", "true");
    set_remote("use_cloud_functions_time", "true");
    set_remote("wait_for_fcf", "false");
    start_playing();
    press(row_boost_button);
    press("m_show_ad_button");
    player().await("ad_card");
    // The backend is held up after the ad has opened, so the ad can end while the time the boost
    // waits for is still missing. Stalling it earlier would test a different wait.
    local().calls().stall("backend");
    player().wait(10);
    EXPECT_FALSE(model().is_disaster_boosted(0));
    EXPECT_FALSE(is_lit("m_show_ad_button"));

    // The universe changes while the boost is still waiting, and the backend answers after the
    // change. A boost that looked up the current universe at that point would land in universe 1.
    data().common.unlocked_worlds = {0, 1};
    routine_runner::execute(application::instance().change_world(1));
    player().wait(3);
    local().calls().restore("backend");
    player().wait(1);

    ASSERT_EQ(data().common.world_index, 1);
    // The model answers for the current universe, 1, which must have no boost. The stored save is
    // read for universe 0, where the ad was watched.
    EXPECT_FALSE(model().is_disaster_boosted(0));
    EXPECT_GT(stored()->worlds.worlds.at(0).disasters.at(0).boost_end_time, live::now());
}

TEST_F(boost_popups, ten_crystals_buy_the_profit_boost_without_using_up_an_ad)
{
    start_playing();
    // Enough for one boost but not for two: 19 - 10 = 9, one crystal short of the next.
    data().common.crystals = 19;
    auto const uses = live::world().profit_multipliers_available;
    press(profit.opener);
    press("m_use_crystals_button");
    press("m_no_button");
    EXPECT_EQ(data().common.crystals, 19);
    EXPECT_EQ(live::world().profit_multipliers_end_time, 0);

    press("m_use_crystals_button");
    press("m_yes_button");
    press("common_congrats");
    EXPECT_EQ(data().common.crystals, 9);
    EXPECT_NEAR(profit.hours_left(), 4, a_minute);
    EXPECT_EQ(live::world().profit_multipliers_available, uses);

    // With 9 crystals no question is asked. The popup gives way to the shop and nothing is
    // charged.
    press("m_use_crystals_button");
    EXPECT_FALSE(player().visible(profit.ad_popup));
    EXPECT_TRUE(player().visible("shop_controller"));
    EXPECT_EQ(data().common.crystals, 9);
}

TEST_F(boost_popups, without_ads_a_boost_is_free_once_a_day_and_otherwise_costs_crystals)
{
    set_remote("iap_only", "true");
    set_remote("price_for_speed_boost", "3");
    start_playing();
    // Covers one paid boost of each kind: speed costs the 3 set above and 2 must remain, so profit
    // takes 2.
    data().common.crystals = 7;
    for (auto const& boost : both) {
        SCOPED_TRACE(boost.name);
        press(boost.opener);
        EXPECT_THAT(player().text(boost.crystal_popup + "/m_desc"), EndsWith(" for 4 hours"));
        EXPECT_FALSE(player().visible(boost.crystal_popup + "/m_timer"));
        press("m_free_boost_button");
        press("common_congrats");
        EXPECT_THAT(player().text("m_free_remaining"), StartsWith("Free in 23h"));
        // The free boost is locked for the day, so this press must change nothing and the time
        // left stays at 4 hours.
        press("m_free_boost_button");
        EXPECT_NEAR(boost.hours_left(), 4, a_minute);

        // Paid time is added to the free time still running: 4 + 4 = 8.
        press("m_use_crystals_button");
        press("m_yes_button");
        press("common_congrats");
        EXPECT_NEAR(boost.hours_left(), 8, a_minute);
        EXPECT_EQ(stored()->worlds.worlds.at(0).*boost.end_time, live::world().*boost.end_time);
        EXPECT_THAT(player().events(),
            testing::IsSupersetOf({boost.name + "_boost_for_crystals_free", boost.name + "_boost_for_crystals"}));
        press("m_close_button");
    }
    EXPECT_EQ(stored()->common.crystals, 2);

    // A moment in the past ends the wait for the next free boost, so the button lights up again
    // without a day having to pass.
    data().common.free_speed_boost_time = live::now() - 1;
    // One hour instead of four, which also checks the singular "hour" in the description.
    tunables().speed_boost_h = 1;
    press(speed.opener);
    EXPECT_TRUE(is_lit("m_free_boost_button"));
    EXPECT_EQ(player().text(speed.crystal_popup + "/m_desc"), "Use Mind Crystals to extend your time by 1 hour");
    // The 2 crystals left do not reach the price of 3, so this leads to the shop.
    press("m_use_crystals_button");
    EXPECT_FALSE(player().visible(speed.crystal_popup));
    EXPECT_TRUE(player().visible("shop_controller"));
}

} // namespace
} // namespace velmora
