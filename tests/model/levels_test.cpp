#include "common/localization.h"
#include "model/model_fixture.h"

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
    for (const auto& [level, previous, next] :
        {std::tuple{4, 0, 5}, {5, 5, 10}, {29, 20, 30}, {30, 30, 30}, {99, 30, 30}}) {
        EXPECT_EQ(model().get_prev(0, level), previous);
        EXPECT_EQ(model().get_next(0, level), next);
    }
}

TEST_F(levels, a_batch_announces_its_last_new_milestone_by_the_disaster_it_strengthens)
{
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
    world().energy = 1e307;
    EXPECT_TRUE(model().upgrade(0));
    EXPECT_EQ(world().energy, 0);
}

TEST_F(levels, only_the_first_game_over_is_announced)
{
    tunables().use_new_world_reset_way = false;
    for (int round = 0; round < 2; ++round) {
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
