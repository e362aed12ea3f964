/*
 * Plays the time travel flow from the reset button to the paid dark energy, through windows, ad
 * offer, animation and congratulation. The fixture gives the world a known worth and opens the
 * time travel window, so a test begins one press before the flow. The parameterized test then
 * takes choose, its own taps and arrive in that order, and checks the amount twice: as announced,
 * and as found after a restart. The later tests leave the flow early, start it without the means,
 * or disturb it, and check that the window ends up usable.
 */
#include "screens/main/dark_energy_controller.h"
#include "screens/quiet_game.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The base save holds 25 crystals because keeping progress costs 10: a paid trip leaves 15, and an
// abandoned one must still show 25.
class time_travel : public quiet_game {
protected:
    static constexpr double gain = 100;

    time_travel()
    {
        start_from("early");
        live::common().crystals = 25;
        make_worth(gain);
        press("m_time_travel_button");
    }

    static void make_worth(double dark_energy)
    {
        // The worth is squared here because the gain grows with the square root of the lifetime
        // atoms. For 100 dark energy the world gets 10,000 times the multiplier.
        live::world().lifetime_atoms = model().get_dark_energy_multiplier() * dark_energy * dark_energy;
    }

    void choose(bool keep_progress)
    {
        press("dark_energy_controller/m_reset_button");
        // The two choices differ in length: paying with crystals raises a yes or no question,
        // while the stone goes straight on.
        press(keep_progress ? "m_use_crystals_button" : "using_time_stone_controller/m_use_button");
        if (keep_progress)
            press("m_yes_button");
    }

    // Sits through the animation and the congratulation, and gives the amount that it named.
    double arrive()
    {
        player().await("time_travel_animation");
        player().await("common_energy_congrats");
        // The game must still be paused here, as the congratulation covers it until its window is
        // pressed. The amount is read before that press, while the text is still on show.
        EXPECT_TRUE(model().m_paused);
        auto const announced = std::stod(player().text("common_energy_congrats/m_dark_energy2/m_value"));
        press("common_energy_congrats/m_window");
        return announced;
    }

    void expect_window_in_use_again()
    {
        // The three go together: a flow that ends without resuming the game, or leaves the input
        // blocker up, would strand the player even with the window visible.
        EXPECT_FALSE(model().m_paused);
        EXPECT_TRUE(player().visible("dark_energy_controller/m_reset_button"));
        EXPECT_FALSE(player().visible("m_input_blocker"));
    }
};

// One route through the flow and its expected result. The defaults describe a player with three
// ads left, one loaded and no pass, so a case names just what differs.
struct way {
    std::string name;
    bool keep_progress = false;
    bool has_pass = false;
    int ads_left = 3;
    bool ad_loaded = true;
    std::vector<std::string> taps;
    double paid = 0;
    int ads_left_after = 3;
    bool ad_rewarded = false;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. The printed name also becomes the test's name, and so must be unique and made of letters,
// digits and underscores.
void PrintTo(way const& value, std::ostream* out)
{
    *out << value.name;
}

class time_travel_way : public time_travel, public testing::WithParamInterface<way> {};

TEST_P(time_travel_way, pays_what_it_announces_and_survives_a_restart)
{
    auto const& way = GetParam();
    live::common().reset_ads_available = way.ads_left;
    live::common().no_ads_pass_end_time = way.has_pass ? live::now() + 1000 : 0;
    auto const level = live::disaster(0).level;
    // At level 1 a kept world and a reset one would look the same after the restart.
    ASSERT_GT(level, 1);
    if (!way.ad_loaded) {
        // Loading is made to fail before the ready ad expires, or a fresh load could put another
        // in its place.
        local().calls().fail("ads.load");
        local().ads().expire(services::ad_kind::rewarded);
        // Long enough for the watch button to be offered without an ad.
        player().wait(5);
    }

    choose(way.keep_progress);
    for (auto const& path : way.taps)
        press(path);
    EXPECT_NEAR(arrive(), way.paid, 0.01);

    expect_window_in_use_again();
    auto const events = player().events();
    EXPECT_THAT(events, Contains("time_travel").Times(1));
    EXPECT_THAT(events, Contains("ad_reset_rewarded").Times(way.ad_rewarded ? 1 : 0));
    EXPECT_THAT(events, Contains("no_ad_rewarded").Times(way.ad_loaded ? 0 : 1));

    restart();
    EXPECT_NEAR(live::world().dark_energy, way.paid, 0.01);
    EXPECT_EQ(live::disaster(0).level, way.keep_progress ? level : 1);
    // The ten crystals are gone only where progress was kept.
    EXPECT_EQ(live::common().crystals, way.keep_progress ? 15 : 25);
    EXPECT_EQ(live::common().reset_ads_available, way.ads_left_after);
}

std::string const watch = "watch_before_dark_energy_controller/m_watch_button";
std::string const skip = "watch_before_dark_energy_controller/m_skip_button";

// Watching pays a fifth more, 120 for 100. An ad closed early still uses up one of the three but
// pays the plain 100, while a missing ad is forgiven and pays 120. With a pass the bonus comes
// even at zero ads left, and no ad reward is reported.
INSTANTIATE_TEST_SUITE_P(each, time_travel_way,
    testing::Values(way{.name = "offer_skipped", .taps = {skip}, .paid = 100},
        way{.name = "progress_kept", .keep_progress = true, .taps = {skip}, .paid = 100},
        way{.name = "ad_watched", .taps = {watch}, .paid = 120, .ads_left_after = 2, .ad_rewarded = true},
        way{.name = "ad_given_up", .taps = {watch, "ad_card/m_close_button"}, .paid = 100, .ads_left_after = 2},
        way{.name = "no_ad_loaded",
            .ad_loaded = false,
            .taps = {watch},
            .paid = 120,
            .ads_left_after = 2,
            .ad_rewarded = true},
        way{.name = "no_ads_left", .ads_left = 0, .taps = {}, .paid = 100, .ads_left_after = 0},
        way{.name = "no_ads_pass", .has_pass = true, .ads_left = 0, .taps = {watch}, .paid = 120, .ads_left_after = 0}),
    testing::PrintToStringParamName());

TEST_F(time_travel, backing_out_at_any_step_costs_nothing)
{
    press("dark_energy_controller/m_reset_button");
    EXPECT_TRUE(model().m_paused);
    press("using_time_stone_controller/m_close_button");
    expect_window_in_use_again();

    press("dark_energy_controller/m_reset_button");
    press("m_use_crystals_button");
    press("m_no_button");
    EXPECT_TRUE(player().visible("using_time_stone_controller"));
    tap_beside_the_window();
    expect_window_in_use_again();

    // This goes past the yes, so the check for 25 crystals below also proves that agreeing to the
    // price does not yet take it.
    choose(true);
    press("watch_before_dark_energy_controller/m_close_button");
    expect_window_in_use_again();

    EXPECT_EQ(live::world().num_time_travels, 0);
    EXPECT_EQ(live::common().crystals, 25);
    EXPECT_THAT(player().events(), Not(Contains("time_travel")));
}

TEST_F(time_travel, too_few_crystals_lead_to_the_shop_and_the_choice_stays)
{
    // One short of the ten needed. The balance then changes while the shop is open, so the choice
    // must show the new number once the shop closes.
    live::common().crystals = 9;
    press("dark_energy_controller/m_reset_button");
    press("m_use_crystals_button");
    live::common().crystals = 50;
    press("shop_controller/m_close_button");
    EXPECT_EQ(player().text("using_time_stone_controller/m_your_crystals"), "50");
}

TEST_F(time_travel, needs_a_whole_unit_of_dark_energy)
{
    make_worth(0.99);
    press("dark_energy_controller/m_reset_button");
    EXPECT_TRUE(player().visible("m_try_later"));
    EXPECT_FALSE(player().visible("using_time_stone_controller"));

    make_worth(1);
    press("dark_energy_controller/m_reset_button");
    EXPECT_FALSE(player().visible("m_try_later"));
    EXPECT_TRUE(player().visible("using_time_stone_controller"));
}

TEST_F(time_travel, the_strength_is_not_rounded_down_by_a_division)
{
    // In doubles 0.29 * 100 is 28.999999999999996, which a cast to an integer would show as 28%.
    model().m_start_dark_energy_effectiveness = 29;
    player().step();
    EXPECT_EQ(player().text("m_percentage"), "29%");
    EXPECT_THAT(player().text("dark_energy_controller/m_desc"), HasSubstr("29%"));
}

TEST_F(time_travel, nothing_closes_the_window_while_the_ad_is_closing)
{
    choose(false);
    press(watch);
    player().await("ad_card");
    // Stops in the gap between the ad's end and the animation, when neither covers the screen. The
    // taps below are aimed at that gap.
    ASSERT_TRUE(step_until([this] { return !player().visible("ad_card"); }));
    ASSERT_FALSE(player().visible("time_travel_animation"));

    player().tap("m_multivers_button");
    player().tap("dark_energy_controller/m_close_button");
    hub().close_others();
    EXPECT_FALSE(player().visible("worlds_controller"));
    EXPECT_NEAR(arrive(), 120, 0.01);
    expect_window_in_use_again();
}

TEST_F(time_travel, a_dropped_flow_leaves_the_game_running_and_uncovered)
{
    choose(false);
    press(skip);
    player().await("time_travel_animation");
    // Cuts the flow in the middle of the animation, so the pause and the cover must be undone by
    // its teardown and not by its last steps.
    hub().m_dark_energy_controller->stop_routines();
    player().wait(0.5);

    expect_window_in_use_again();
    EXPECT_FALSE(player().visible("time_travel_animation"));
}

} // namespace
} // namespace velmora
