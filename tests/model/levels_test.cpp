/*
 * Checks how levels are priced, bought and rewarded in the fixture's universe of two disasters.
 * Going up from level L costs cost * coefficient^L, which for disaster 0 makes 4 * 2^1 = 8 from
 * level 1. The tests write levels and balances straight into the document, buy through upgrade(),
 * activate() or upgrade_num(), and then compare the level, the balance and what m_around wrote
 * down.
 */
#include "common/localization.h"
#include "model/model_fixture.h"

#include <cmath>
#include <limits>

namespace velmora {
namespace {

class levels : public model_fixture {
protected:
    levels()
    {
        engine::resources::substitute(
            "localization/data.csv", "id,english,russian\nDN_0,Frost,Frost\nDN_1,Flood,Flood\n");
        localization::set_language(localization::language_name::english, false);
    }
};

TEST_F(levels, a_press_buys_all_that_its_mode_asks_for_or_nothing)
{
    // From level 1, the levels cost 8, 16, 32 and so on.
    const struct {
        buy_mode mode;
        double energy;
        int level;
        double left;
    } cases[] = {
        {buy_mode::x1, 10, 2, 2},
        {buy_mode::x1, 7, 1, 7},
        {buy_mode::x10, 8184, 11, 0},
        {buy_mode::x10, 8183, 1, 8183},
        {buy_mode::Next, 1000, 5, 880},
        {buy_mode::Max, 1000, 7, 496},
        {buy_mode::Max, 7, 1, 7},
    };
    // x10 needs 8 * (2^10 - 1) = 8184 and buys nothing with one less. Next stops at milestone 5
    // after 8 + 16 + 32 + 64 = 120, and Max gets six levels for 504.
    for (const auto& expected : cases) {
        set_levels(1, 0);
        world().upgrade_type = expected.mode;
        world().energy = expected.energy;
        EXPECT_EQ(model().upgrade(0), expected.level > 1);
        EXPECT_EQ(disaster(0).level, expected.level);
        EXPECT_EQ(world().energy, expected.left);
    }
    EXPECT_EQ(m_host.save_count, 0);
}

TEST_F(levels, a_new_disaster_settles_for_its_first_level)
{
    // The first level alone costs 100. The hundred levels of this mode are out of reach in both
    // attempts, yet 1000 still buys one.
    world().upgrade_type = buy_mode::x100;
    world().energy = 99;
    EXPECT_FALSE(model().activate(1));
    EXPECT_FALSE(disaster(1).active);

    world().energy = 1000;
    EXPECT_TRUE(model().activate(1));
    EXPECT_EQ(disaster(1).level, 1);
    EXPECT_EQ(world().energy, 900);
    EXPECT_THAT(m_around.reported, ElementsAre("DN_1", "DN_1", "all items"));
    EXPECT_EQ(m_host.save_count, 1);
}

TEST_F(levels, milestones_are_looked_up_around_a_level)
{
    // A milestone counts as its own previous one, and from the last milestone on both lookups give
    // 30.
    for (const auto& [level, previous, next] :
        {std::tuple{4, 0, 5}, {5, 5, 10}, {29, 20, 30}, {30, 30, 30}, {99, 30, 30}}) {
        EXPECT_EQ(model().get_prev(0, level), previous);
        EXPECT_EQ(model().get_next(0, level), next);
    }
}

TEST_F(levels, a_batch_announces_its_last_new_milestone_by_the_disaster_it_strengthens)
{
    // The batches end on levels 20 and 30, and milestones 5 and 10 are passed without a message.
    // The one at 20 is written 1_7 in the table and so speaks of disaster 1. After the reset the
    // same levels are gained again, but none of their milestones is new.
    model().upgrade_num(0, 19, true);
    model().upgrade_num(0, 10, true);
    model().reset(0, false);
    model().upgrade_num(0, 29, true);
    EXPECT_THAT(m_around.shown,
        ElementsAre("Flood velmora power increased in x7 times", "Frost velmora speed increased in x2.5 times"));
    EXPECT_EQ(world().energy, 0);
}

TEST_F(levels, shared_rewards_are_paid_together_and_once)
{
    set_levels(1, 4);
    // The lower of the two levels goes from 1 to 4, past both rewards of level 2 and the one of
    // level 4. The crystals of both levels are gathered into one message and one save.
    model().upgrade_num(0, 3, true);
    EXPECT_THAT(m_around.shown, ElementsAre("All disasters power increased in x2 times", "reward 10 7"));
    EXPECT_EQ(m_host.save_count, 1);

    model().reset_from_settings(false);
    set_levels(1, 4);
    model().upgrade_num(0, 3, true);
    EXPECT_EQ(common().crystals, 10);
    EXPECT_EQ(common().power_crystals, 7);
}

TEST_F(levels, crystal_rewards_stop_at_the_largest_count)
{
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    // One short of the limit, so adding 10 or 7 would overflow if the sum were not capped.
    common().crystals = common().power_crystals = most - 1;
    set_levels(1, 4);
    model().upgrade_num(0, 3, true);
    EXPECT_EQ(common().crystals, most);
    EXPECT_EQ(common().power_crystals, most);
}

TEST_F(levels, past_the_last_milestone_next_buys_like_max)
{
    set_levels(1, 10);
    world().upgrade_type = buy_mode::Next;
    world().energy = 15000; // The next levels cost 5766.5, 8649.8 and 12974.6.
    // Two levels add up to 14416.3 and a third would pass 15000. The milestones of disaster 1 end
    // at 10, but the record of the highest level goes on to 12.
    EXPECT_TRUE(model().upgrade(1));
    EXPECT_EQ(disaster(1).level, 12);
    EXPECT_EQ(disaster(1).max_level_reached, 12);
}

TEST_F(levels, with_a_level_cap_only_the_levels_given_are_charged)
{
    tunables().allow_reaching_max_game_number = false;
    world().upgrade_type = buy_mode::x100;
    for (const auto buy : {&logic::upgrade, &logic::upgrade_math_only}) {
        set_levels(28, 0);
        // From level 28 the last two levels cost 2^30 and 2^31, together 3 * 2^30. The other 98
        // that x100 asks for must not be charged.
        world().energy = 3 * 0x1p30 + 5;
        EXPECT_EQ(model().get_num_upgrades(0, 28), 2);
        EXPECT_TRUE((model().*buy)(0));
        EXPECT_EQ(world().energy, 5);
        world().energy = 1e100;
        EXPECT_FALSE((model().*buy)(0));
        EXPECT_EQ(disaster(0).level, 30);
    }
}

TEST_F(levels, a_batch_at_the_biggest_number_leaves_no_debt)
{
    set_levels(1100, 0);
    world().upgrade_type = buy_mode::x100;
    // A level here would cost 4 * 2^1100, more than a double can hold. The purchase still goes
    // through, and the balance must end at exactly zero.
    world().energy = 1e307;
    EXPECT_TRUE(model().upgrade(0));
    EXPECT_EQ(world().energy, 0);
}

TEST_F(levels, max_buys_every_level_that_the_prices_one_by_one_add_up_to)
{
    // The energy is a hair above or below the sum of the prices of `count` levels from level 1, added one at a time.
    const struct {
        double coefficient;
        int count;
    } cases[] = {{1.07, 2}, {1.07, 3}, {1.07, 150}, {1.15, 77}, {1.5, 31}, {2, 40}, {1.000001, 2}, {1.000001, 2000},
        {1.0000000001, 3}, {1.0000000001, 5000}, {1 + 0x1p-52, 7}};
    // Coefficients just above 1 are the hard ones: subtracting 1 leaves few correct digits, so a
    // closed formula for the sum can miss by a level. 1 + 2^-52 is the next double after 1.
    for (const auto& [coefficient, count] : cases) {
        set_levels(1, 0);
        disaster(0).coefficient = coefficient;
        world().upgrade_type = buy_mode::Max;
        long double sum = 0;
        for (int level = 2; level <= count + 1; ++level)
            sum += 4 * std::pow(static_cast<long double>(coefficient), level - 1);
        const auto price = static_cast<double>(sum);

        // For 1.07 and two levels the sum is 4.28 + 4.5796 = 8.8596: a hair more buys two levels,
        // a hair less only one.
        for (const double energy : {price * (1 + 1e-12), price * (1 - 1e-12)}) {
            world().energy = energy;
            const int expected = energy >= price ? count : count - 1;
            EXPECT_EQ(model().get_num_upgrades(0, 1), expected) << coefficient << " " << energy;
            EXPECT_EQ(model().upgrade(0), expected > 0) << coefficient;
            EXPECT_EQ(disaster(0).level, 1 + expected) << coefficient << " " << energy;
            EXPECT_GE(world().energy, 0);
            EXPECT_LT(world().energy, 4 * std::pow(coefficient, count + 1)) << coefficient;
            set_levels(1, 0);
        }
    }
}

TEST_F(levels, a_count_stops_at_the_largest_level)
{
    constexpr int largest = std::numeric_limits<int>::max();
    const struct {
        buy_mode mode;
        double coefficient;
        int level;
        int reached;
    } cases[] = {
        {buy_mode::x100, 2, largest - 5, largest},
        {buy_mode::Max, 1.0000000001, largest - 5, largest},
        {buy_mode::Max, 1.0000000001, 1, largest},
        {buy_mode::x1, 2, largest, largest},
        // Beyond the biggest number a price has no count of levels that it buys.
        {buy_mode::Max, 2, largest - 5, largest - 5},
    };
    // With 1.0000000001 the price is still only about 5 at the largest level, so 1e307 pays for
    // all of them and the range of int is what stops the count.
    for (const auto& [mode, coefficient, level, reached] : cases) {
        set_levels(level, 0);
        disaster(0).coefficient = coefficient;
        world().upgrade_type = mode;
        world().energy = 1e307;
        EXPECT_EQ(model().upgrade(0), reached > level) << coefficient << " from " << level;
        EXPECT_EQ(disaster(0).level, reached) << coefficient << " from " << level;
        EXPECT_GE(world().energy, 0);
    }
    // The last case leaves the disaster five levels short, so a free batch of 100 has to stop at
    // the limit too.
    model().upgrade_num(0, 100, true);
    EXPECT_EQ(disaster(0).level, largest);
}

TEST_F(levels, a_batch_pays_and_earns_what_its_levels_bought_one_at_a_time_do)
{
    const auto buy = [&](bool at_once) {
        set_levels(1, 9);
        world().energy = 1e15;
        // Both records are cleared, or the second run would find its rewards already paid.
        world().max_reward_level_reached = 0;
        disaster(0).max_level_reached = 0;
        common().crystals = common().power_crystals = 0;
        if (at_once)
            model().upgrade_num(0, 40, false);
        for (int level = 0; !at_once && level < 40; ++level)
            model().upgrade_num(0, 1, false);
        return std::pair(
            std::tuple(disaster(0).level, world().max_reward_level_reached, common().crystals, common().power_crystals),
            world().energy);
    };
    const auto [counted_one_by_one, left_one_by_one] = buy(false);
    const auto [counted_at_once, left_at_once] = buy(true);
    EXPECT_EQ(counted_at_once, std::tuple(41, 8, 10, 7));
    EXPECT_EQ(counted_at_once, counted_one_by_one);
    EXPECT_DOUBLE_EQ(left_at_once, 1e15 - 4 * (0x1p41 - 2));
    EXPECT_DOUBLE_EQ(left_at_once, left_one_by_one);
    // A batch that passes the last milestone stops there; only a press at or past it records more.
    EXPECT_EQ(disaster(0).max_level_reached, 30);
}

TEST_F(levels, only_the_first_game_over_is_announced)
{
    tunables().use_new_world_reset_way = false;
    for (int round = 0; round < 2; ++round) {
        // Disaster 0 stands on its last milestone, 30, and one more level brings disaster 1 to its
        // own, 10.
        set_levels(30, 9);
        model().upgrade_num(1, 1, true);
        model().reset_from_settings(true);
    }
    EXPECT_THAT(m_around.shown, Contains("game over").Times(1));
    EXPECT_THAT(m_around.reported, Contains("game_over_universe_0").Times(1));
    EXPECT_EQ(common().crystals, 200 + 100);
}

TEST_F(levels, only_a_new_game_in_the_first_universe_starts_the_tutorial)
{
    common().tutorial = false;
    common().offer_version = 3;
    enter(1);
    EXPECT_FALSE(common().tutorial);
    enter(0);
    model().new_game();
    EXPECT_TRUE(common().tutorial);
    EXPECT_EQ(common().offer_version, 0);
}

} // namespace
} // namespace velmora
