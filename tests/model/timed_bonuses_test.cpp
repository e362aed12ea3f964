/*
 * Moves the host's clock with tick and tick_after and checks what depends on time: boosts, daily
 * allowances, passes, free rewards and special offers. The tests write end times, days and amounts
 * straight into the saved records, let the model tick, and read the same records back. Several
 * jumps stop exactly on a limit or one second beside it, because that is where the rules differ.
 */
#include "common/subscriptions.h"
#include "model/model_fixture.h"

#include <set>

namespace velmora {
namespace {

using timed_bonuses = model_fixture;

TEST_F(timed_bonuses, boosts_extend_while_the_allowance_lasts_and_end_after_their_last_second)
{
    tick();
    const auto start = live::now();
    world().speed_multipliers_available = 2;
    world().profit_multipliers_available = 0;
    for (int press = 0; press < 3; ++press) {
        model().on_speed_boosted();
        model().on_profit_boosted(true);
        tick_after(600);
    }
    // A press adds 4 hours to the current end, not to the moment of the press, so two presses 600
    // seconds apart still end at start + 8 hours. The third finds the allowance used up and
    // changes nothing.
    EXPECT_EQ(world().speed_multipliers_end_time, start + 8 * hour);
    EXPECT_EQ(world().profit_multipliers, 0);
    EXPECT_FALSE(model().is_speed_boost_available());

    // The three rounds took 1800 seconds, so this lands exactly on the end, where the boost still
    // counts. One second later it is gone.
    tick_after(8 * hour - 1800);
    EXPECT_EQ(world().speed_multipliers, 2);
    tick_after(1);
    EXPECT_EQ(world().speed_multipliers, 0);

    // With this switch a boost starts although the allowance is 0.
    tunables().iap_only = true;
    world().speed_multipliers_available = 0;
    model().on_speed_boosted();
    EXPECT_EQ(world().speed_multipliers, 2);
}

TEST_F(timed_bonuses, each_allowance_refills_at_its_own_hour)
{
    const std::int64_t midnight = 20'000 * day;
    // The rows hold the counter, the UTC hour of its refill and the amount it gets. They are
    // sorted by hour, so the clock runs forward through the loop.
    const std::tuple<std::int64_t*, int, int> allowances[]
        = {{&common().reset_ads_available, 0, 10}, {&world().speed_multipliers_available, 6, 6},
            {&common().after_offline_ads_available, 12, 12}, {&world().profit_multipliers_available, 18, 8}};
    for (const auto& [allowance, utc_hour, amount] : allowances) {
        m_host.time = static_cast<double>(midnight + utc_hour * hour - 1);
        // One second before the hour, this tick settles the refills that are already due, so the
        // counters cleared below can show the next one alone.
        tick();
        *allowance = m_host.save_count = 0;
        tick();
        EXPECT_EQ(*allowance, 0);
        tick_after(1);
        EXPECT_EQ(*allowance, amount);
        EXPECT_EQ(m_host.save_count, 1);
    }

    // A day of -1 makes all four refills due at once, in a single tick.
    for (std::int64_t* day : {&world().speed_multipliers_day, &world().profit_multipliers_day, &common().reset_ads_day,
             &common().after_offline_ads_day})
        *day = -1;
    m_host.save_count = 0;
    tick();
    EXPECT_EQ(m_host.save_count, 4) << "each refill is followed by a save";
}

TEST_F(timed_bonuses, the_no_ads_pass_runs_the_boosts_and_keeps_what_was_left_of_them)
{
    const auto end = common().no_ads_pass_end_time = live::now() + 30 * day;
    world().profit_multipliers_end_time = live::now() + hour;
    model().apply_ad_removal_pass_to_all_worlds(live::now(), end);
    auto& worlds = m_host.data->worlds;
    // The hour that was left is added behind the pass, so it is not lost. A boost with nothing
    // left ends together with the pass.
    EXPECT_EQ(worlds.get(0).profit_multipliers_end_time, end + hour);
    EXPECT_EQ(worlds.get(0).speed_multipliers_end_time, end);
    EXPECT_EQ(worlds.get(2).profit_multipliers_end_time, end);
    EXPECT_EQ(worlds.get(2).speed_multipliers, 0);

    // A fresh record has lost its boosts, and entering the universe gives them back until the end
    // of the pass.
    worlds.get(1) = {};
    enter(1);
    EXPECT_EQ(world().profit_multipliers_end_time, end);

    subscriptions bindings;
    int endings = 0;
    model().m_on_no_ads_pass_ended.subscribe(bindings, [&] { ++endings; });
    tick_after(30 * day + 1);
    // A further tick after the end must not announce it again.
    tick();
    EXPECT_EQ(endings, 1);
}

TEST_F(timed_bonuses, the_premium_pass_pays_missed_days_but_not_its_last_moment)
{
    common().premium_pass_last_reward_time = live::now();
    common().premium_pass_end_time = live::now() + 30 * day;
    common().premium_pass_reward_period_s = day;
    common().premium_pass_crystals_reward_per_period = 11;
    subscriptions bindings;
    int endings = 0;
    model().m_on_premium_pass_ended.subscribe(bindings, [&] { ++endings; });

    tick_after(day - 1);
    EXPECT_EQ(common().crystals, 0);
    // Together with the jump before, exactly 3 days have passed, which makes 3 x 11 = 33 crystals.
    tick_after(2 * day + 1);
    EXPECT_EQ(common().crystals, 33);
    // This passes the end of the pass. Days 1 to 29 are paid, while day 30 falls on the end itself
    // and is not, which gives 29 x 11 = 319.
    tick_after(100 * day);
    tick_after(day);
    EXPECT_EQ(common().crystals, 29 * 11);
    EXPECT_EQ(m_host.pending_crystals, 29 * 11);
    EXPECT_EQ(endings, 1);
}

TEST_F(timed_bonuses, an_ended_disaster_boost_is_replaced_by_a_weighted_draw)
{
    tunables().disaster_boost.values = {{0, 30, 10}, {5, 90, 20}};
    std::map<double, int> draws;
    for (int round = 0; round < 1000; ++round) {
        logic::on_disaster_boosted(0, 0, 1);
        // Two seconds outlast the boost just set, so this tick ends it and draws the next
        // multiplier.
        tick_after(2);
        ASSERT_FALSE(model().is_disaster_boosted(0));
        ++draws[disaster(0).boost_multiplier];
    }
    // The first value also takes the 70 percent left over, and its multiplier of 0 counts as 1.
    EXPECT_NEAR(draws[1], 800, 50);
    EXPECT_EQ(draws[1] + draws[5], 1000);
}

TEST_F(timed_bonuses, the_combined_free_reward_covers_each_kinds_range)
{
    common().sessions_count = 2;
    tick();
    EXPECT_EQ(common().free_reward_amount, 0);

    common().sessions_count = 3;
    // With the lower bound above the upper one the amount is 9 in all rounds, as the last pair in
    // the expected set shows.
    tunables().free_reward_power_crystals_min = 9; // Above the maximum.
    std::set<std::pair<std::int64_t, std::int64_t>> seen;
    for (int round = 0; round < 200; ++round) {
        tick_after(7201);
        seen.emplace(common().free_reward_type, common().free_reward_amount);
    }
    // The set must match in both directions: 200 draws have to reach all six pairs, and an amount
    // outside a kind's range fails the test.
    EXPECT_EQ(seen, (decltype(seen){{0, 2}, {0, 3}, {0, 4}, {1, 1}, {1, 2}, {2, 9}}));
}

TEST_F(timed_bonuses, there_are_three_separate_rewards_and_an_open_popup_holds_them)
{
    tunables().use_separated_free_rewards = true;
    common().free_rewards.resize(5);
    enter(0);
    tick();
    auto& rewards = common().free_rewards;
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[2].type, 2);

    const auto drawn_on = rewards[1].day;
    m_around.popup_is_open = true;
    // A day passes while the popup is open, yet the rewards on display stay as they are. The first
    // tick after it closes draws the new ones.
    tick_after(day);
    EXPECT_EQ(rewards[1].day, drawn_on);
    m_around.popup_is_open = false;
    tick();
    EXPECT_EQ(rewards[1].day, drawn_on + 1);
}

TEST_F(timed_bonuses, special_offers_rotate_with_a_pause_between_them)
{
    common().sessions_count = 7;
    std::vector<std::int64_t> versions;
    for (int round = 0; round < 9; ++round) {
        tick_after(day + 1);
        versions.push_back(common().offer_version);
    }
    // Steps of a day and a second alternate between an offer and the pause after it, so a version
    // is seen twice before the next one, and after version 4 comes 1 again.
    EXPECT_THAT(versions, ElementsAre(1, 1, 2, 2, 3, 3, 4, 4, 1));
    EXPECT_EQ(common().first_time_offer_end_time, 0);
}

TEST_F(timed_bonuses, the_first_time_buyers_offer_comes_once)
{
    tunables().special_offers_version = 1;
    common().sessions_count = 7;
    const auto start = live::now();
    tick();
    tick_after(30 * day);
    // The end is still 7 days after the start although 30 days have gone by, so the offer was not
    // made a second time.
    EXPECT_EQ(common().first_time_offer_end_time, start + 7 * day);
    EXPECT_EQ(common().offer_end_time, 0);
}

} // namespace
} // namespace velmora
