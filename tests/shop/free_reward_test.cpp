/*
 * Plays the free reward popup from the offer to the payout. The combined reward is written
 * straight into the live common record, so a game has to be running before offer() is called,
 * while the separated rewards come from the free_rewards list. A flow starts with a tap on a main
 * screen button, or with the popup's own routine, then passes the watch button and ends at the
 * receive popup. After that the tests compare the balances and check that the main game goes on
 * and that renewal of rewards is no longer held back.
 */
#include "shop/free_reward_controller.h"
#include "shop/placement_fixture.h"

#include <limits>
#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using kind = common_save_data::free_reward::kind;

constexpr auto popup = "free_reward_controller";
constexpr auto reward_ok_button = "reward_receive_controller/m_ok";

// Overwrites whatever combined reward was there. The end time counts from live::now(), so the
// default leaves an hour, and the test of expiry passes 3 seconds.
void offer(kind type, std::int64_t amount, std::int64_t seconds = 3600)
{
    live::common().free_reward_type = type;
    live::common().free_reward_amount = amount;
    live::common().free_reward_end_time = live::now() + seconds;
}

// Runs the popup's routine without a tap, so that an index with no button to press can be tried as
// well. The handle lets a test stop the flow halfway.
routine_handle show(int reward_index)
{
    return routine_runner::execute(
        disasters_controller::instance->m_free_reward_controller->show_and_wait(reward_index));
}

using free_reward_for_an_ad = placement_with_and_without_ad;
using free_rewards = placement_fixture;

TEST_P(free_reward_for_an_ad, credits_each_kind_of_the_combined_reward)
{
    struct reward {
        kind type;
        std::int64_t amount;
        std::string name;
        // A pointer to member lets one loop body read the same counter from the live record and
        // from the stored one.
        std::int64_t common_save_data::* balance;
        std::string event;
        std::string prize;
    };
    start_playing(GetParam());
    for (auto const& each : std::vector<reward>{
             {kind::mind_crystals, 3, "3 Mind Crystals", &common_save_data::crystals, "crystals", "m_crystals"},
             {kind::quick_warps, 2, "2 Quick Time Warps", &common_save_data::quick_warps_available, "quick_warps",
                 "m_warp"},
             {kind::power_crystals, 1, "1 Power Crystal", &common_save_data::power_crystals, "power_crystals",
                 "m_power_crystals"},
         }) {
        SCOPED_TRACE(each.name);
        // Taken before the offer, so the check is on the difference: 3, 2 and 1 are added to
        // whatever the save held.
        auto const before = data().common.*each.balance;
        offer(each.type, each.amount);
        press("m_free_reward_button");
        EXPECT_EQ(player().text("free_reward_controller/m_name"), each.name);
        press("m_watch_button");
        player().await("reward_receive_controller/" + each.prize);
        EXPECT_EQ(stored()->common.*each.balance, before + each.amount);
        EXPECT_THAT(player().events(), Contains("ad_free_reward_" + each.event));
        press(reward_ok_button);
        expect_game_goes_on();
        // Once collected, the reward takes its button away, so the next pass has to make its own
        // offer before it can press.
        EXPECT_FALSE(player().visible("m_free_reward_button"));
    }
    // One ad for each of the three kinds. In the run where none loads the expected count is 0,
    // though the credits stay the same.
    expect_ads_shown(3);
}

TEST_P(free_reward_for_an_ad, pays_a_separate_reward_once)
{
    set_remote("use_separated_free_rewards", "true");
    start_playing(GetParam());
    // Worked out before the press, because collecting changes the balance. Entry 1 of the list
    // belongs to button 1.
    auto const expected = data().common.quick_warps_available + data().common.free_rewards.at(1).amount;
    press("m_free_reward_button_1");
    press("m_watch_button");
    press(reward_ok_button);
    expect_game_goes_on();
    EXPECT_EQ(stored()->common.quick_warps_available, expected);
    EXPECT_THAT(player().events(), IsSupersetOf({"free_crystals_reward_started", "free_reward"}));
    EXPECT_FALSE(player().visible("m_free_reward_button_1"));
    EXPECT_TRUE(player().visible("m_free_reward_button_2"));
    expect_ads_shown(1);

    // Index 1 has just been collected, and the others have nothing to collect while the rewards
    // are separated. Such a flow must end without a popup, and must also leave s_block_renew down,
    // or renewal would stay blocked.
    for (int const not_on_offer : {1, 3, -2, free_reward_controller::combined_index}) {
        show(not_on_offer);
        EXPECT_FALSE(player().visible(popup)) << not_on_offer;
        EXPECT_FALSE(free_reward_controller::s_block_renew);
    }
}

INSTANTIATE_TEST_SUITE_P(all, free_reward_for_an_ad, testing::Bool(), free_reward_for_an_ad::name_of);

TEST_F(free_rewards, the_pass_collects_without_an_ad)
{
    // With always_available_ads off and no ad loaded the watch button stays dark, so it is the
    // pass given below that makes it usable.
    set_remote("always_available_ads", "false");
    start_playing(false);
    offer(kind::mind_crystals, 4);
    press("m_free_reward_button");
    EXPECT_FALSE(is_lit("m_watch_button"));

    give_no_ads_pass();
    // The popup is still open here: a single step has to be enough for it to notice the pass and
    // relabel its button.
    player().step();
    EXPECT_EQ(player().text("m_watch_button"), "OK");
    press("m_watch_button");
    EXPECT_EQ(stored()->common.crystals, 4);
    press(reward_ok_button);
    expect_game_goes_on();
}

// Both popups show what is credited, when the amount would overflow the balance or is too long for them.
TEST_F(free_rewards, an_amount_that_does_not_fit_is_shown_as_what_it_credits)
{
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    struct reward {
        std::int64_t before;
        std::int64_t amount;
        std::string offered;
        std::string received;
        std::int64_t after;
    };
    start_playing();
    // In the first row there is room for 2 more below the maximum, so of the 10 offered 2 are
    // credited and the balance stops at its limit. In the second the amount is cut to 2147483647
    // in the offer already, and an empty balance ends at just that number.
    for (auto const& row : std::vector<reward>{
             {most - 2, 10, "10 Mind Crystals", "2 Mind Crystals", most},
             {0, most, "2147483647 Mind Crystals", "2147483647 Mind Crystals", std::numeric_limits<int>::max()},
         }) {
        SCOPED_TRACE(row.offered);
        // Set for each row, or the second would start from the full balance that the first leaves
        // behind.
        data().common.crystals = row.before;
        offer(kind::mind_crystals, row.amount);
        press("m_free_reward_button");
        EXPECT_EQ(player().text("free_reward_controller/m_name"), row.offered);
        press("m_watch_button");
        player().await(reward_ok_button);
        EXPECT_EQ(player().text("reward_receive_controller/m_name"), row.received);
        EXPECT_EQ(stored()->common.crystals, row.after);
        press(reward_ok_button);
        expect_game_goes_on();
    }
}

TEST_F(free_rewards, a_game_without_ads_has_no_combined_reward_but_keeps_the_separate_ones)
{
    set_remote("iap_only", "true");
    start_playing();
    EXPECT_FALSE(player().visible("m_free_reward_button"));

    set_remote("use_separated_free_rewards", "true");
    restart();
    give_no_ads_pass();
    press("m_free_reward_button_2");
    press("m_watch_button");
    press(reward_ok_button);
    EXPECT_EQ(stored()->common.power_crystals, data().common.free_rewards.at(2).amount);
    EXPECT_THAT(player().events(), IsSupersetOf({"free_crystals_reward_started", "free_reward"}));
    // The pass collects separated rewards without an ad too, while the events are the same as
    // after a watched one.
    EXPECT_EQ(local().calls().count("ads.show"), 0U);
}

TEST_F(free_rewards, closing_the_popup_or_the_ad_leaves_the_reward_on_offer)
{
    start_playing();
    offer(kind::mind_crystals, 4);
    press("m_free_reward_button");
    press("m_close_button");
    expect_game_goes_on();

    // Opening the same offer again shows that closing the popup did not use it up.
    press("m_free_reward_button");
    press("m_watch_button");
    press("ad_card/m_close_button");
    player().wait(4);
    expect_game_goes_on();
    EXPECT_EQ(data().common.crystals, 0);
    EXPECT_EQ(data().common.free_reward_amount, 4);
}

TEST_F(free_rewards, expiry_closes_the_popup_but_does_not_replace_a_reward_whose_ad_has_begun)
{
    start_playing();
    // The offer ends in 3 seconds and the wait lasts 5, so the end falls while the popup is open
    // and no ad has been asked for.
    offer(kind::mind_crystals, 77, 3);
    press("m_free_reward_button");
    player().wait(5);
    EXPECT_FALSE(player().visible(popup));
    EXPECT_EQ(data().common.crystals, 0);

    offer(kind::mind_crystals, 77, 3);
    press("m_free_reward_button");
    press("m_watch_button");
    player().await(reward_ok_button);
    // By now the 3 seconds are over. The amount must still be 0 after the credit of 77: a new
    // reward may not take the place of this one while its result is on screen.
    player().wait(2);
    EXPECT_EQ(data().common.crystals, 77);
    EXPECT_EQ(data().common.free_reward_amount, 0);
    press(reward_ok_button);
    // With the receive popup closed renewal may run again, and a new amount has to turn up within
    // a second.
    EXPECT_TRUE(step_until([] { return live::common().free_reward_amount != 0; }, 1));
}

TEST_F(free_rewards, renewal_goes_on_after_a_flow_that_was_stopped)
{
    start_playing();
    auto flow = show(free_reward_controller::combined_index);
    player().wait(1);
    // Makes sure that the flow has raised the block, since otherwise the check after the stop
    // would prove nothing.
    ASSERT_TRUE(shop_hooks::get().is_free_reward_renewal_blocked());
    // A stopped routine does not reach its normal end, so the block has to come down on this path
    // as well.
    flow.stop();
    expect_game_goes_on();
    EXPECT_FALSE(shop_hooks::get().is_free_reward_renewal_blocked());
}

} // namespace
} // namespace velmora
