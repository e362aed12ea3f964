/*
 * Pins down the arithmetic of production, prices and durations with small numbers that can be
 * worked out by hand. Tests set levels, upgrades and boosts on the live save, and production()
 * recalculates before it reads, so a change shows in the next call. Tables are written before the
 * world is entered, since entering is what loads them. Exact comparison is used where the numbers
 * allow it, and DoubleEq where rounding may creep in.
 */
#include "model/model_fixture.h"

namespace velmora {
namespace {

class formulas : public model_fixture {
protected:
    double production(int index) const
    {
        // The rate is stored in the record, so without this step it would still be the one from
        // before the test's change.
        model().update_production_and_cost();
        return disaster(index).production_in_sec;
    }
};

TEST_F(formulas, milestones_multiply_their_own_or_another_disaster)
{
    // Before bonuses the first disaster makes 1 a second per level: 4 levels give 4, and 20 levels
    // with x2 of its own and x2 for all give 80. Its cycle of 2 s falls to 2 / 4 = 0.5 and later
    // to 2 / (4 x 2.5 x 5) = 0.04.
    const struct {
        int first_level, second_level;
        double first, second, first_cycle;
    } cases[] = {
        {4, 0, 4, 0, 2}, {5, 1, 10, 20, 2}, // The first disaster doubles.
        {5, 2, 20, 80, 2}, // All double.
        {20, 5, 80, 4200, 0.5}, // 5 levels x 20, x3 of its own, x7 from the first, x2 for all.
        {30, 8, 120, 6720, 0.04}, // Speed x4, x2.5 and x5 for all only shortens the cycle.
    };
    for (const auto& expected : cases) {
        set_levels(expected.first_level, expected.second_level);
        EXPECT_DOUBLE_EQ(production(0), expected.first);
        EXPECT_DOUBLE_EQ(production(1), expected.second);
        EXPECT_DOUBLE_EQ(model().get_duration(0), expected.first_cycle);
    }
}

TEST_F(formulas, the_walk_over_shared_milestones_stops_at_the_first_not_reached)
{
    // The levels are out of order on purpose. The lowest disaster counts: at 30 it has passed 25,
    // but the 50 listed first stops the walk and the result stays 1. At 60 both apply, 2 x 3 = 6.
    write_table("levels/all", "level,reward\n50,2\n25,3\n");
    enter(0);
    set_levels(30, 200);
    EXPECT_EQ(model().get_accumulated_all_levels_multiplier(true, true), 1);
    set_levels(60, 200);
    EXPECT_EQ(model().get_accumulated_all_levels_multiplier(true, true), 6);
    EXPECT_TRUE(model().is_all_group_rewards_achieved());
}

TEST_F(formulas, upgrades_and_dark_energy_multiply)
{
    set_levels(1, 1);
    // For the first disaster that is 1 x 3 of its own x 2 for all x 3 from dark energy = 18.
    world().actived_upgrades = {0, 1, 2};
    world().actived_dark_upgrades = {0, 1, 2};
    world().dark_energy = 40; // At 2 + 1 + 2 percent each, that triples.
    EXPECT_DOUBLE_EQ(production(0), 18);
    EXPECT_DOUBLE_EQ(production(1), 600);

    // The cheat multiplier has no effect until the build counts as a developer's.
    m_host.data->system.cheats.multiplier = 10;
    EXPECT_DOUBLE_EQ(production(0), 18);
    tunables().developer_build = true;
    EXPECT_DOUBLE_EQ(production(0), 180);
}

TEST_F(formulas, permanent_multipliers_boosts_and_the_pass_add_up)
{
    // The boost alone doubles the rate. With 3 permanent it is 3 + 2 = 5, and with the pass 5 + 11
    // = 16, a sum and not a product.
    model().on_profit_boosted(false);
    EXPECT_EQ(production(0), 2);
    world().permanent_multipliers = 3;
    EXPECT_EQ(production(0), 5);
    common().premium_pass_end_time = live::now() + 1;
    common().premium_pass_multiplier_one_time = 11;
    EXPECT_EQ(production(0), 16);
    // None of the three acts in universe 1, and the rate is back at 1.
    enter(1);
    EXPECT_EQ(production(0), 1);
}

TEST_F(formulas, a_fast_managed_disaster_turns_speed_into_rate)
{
    set_levels(10, 0);
    hire_manager(0);
    world().permanent_multipliers = 3;
    // 10 levels x 2 from the profit milestone x 3 permanent. The x4 speed milestone shortens the
    // cycle and is not part of the rate.
    EXPECT_EQ(production(0), 60); // A cycle of 0.5 s is still a cycle.

    model().on_speed_boosted();
    EXPECT_EQ(production(0), 400); // 10 levels x 2 power x 4 speed x (3 + 2).
    // A multiplier in the record does nothing by itself; the rate changes only after
    // on_disaster_boosted starts the boost.
    disaster(0).boost_multiplier = 3;
    EXPECT_EQ(production(0), 400);
    logic::on_disaster_boosted(0, 0, 60);
    EXPECT_EQ(production(0), 1200);
    // The 2 s cycle divided by 4 from the milestone, 2 from the speed boost and 3 from the
    // disaster's boost.
    EXPECT_DOUBLE_EQ(model().get_duration(0), 2.0 / 24);
}

TEST_F(formulas, power_crystal_steps_replace_the_reality_crystal_multiplier)
{
    disaster(0).crystal_upgrades_count = 1;
    EXPECT_DOUBLE_EQ(production(0), 7.77);
    EXPECT_EQ(model().get_crystals_upgrade_multiplier(1, true), 1);

    // The power crystal steps come into play once both disasters have their crystal upgrade.
    disaster(1).crystal_upgrades_count = 1;
    // Each pair belongs to one step, counted from 0. A next value of 1 means that nothing more is
    // on offer.
    const std::pair<double, double> steps[] = {{17.77, 77}, {77.77, 777}, {777.77, 7777}, {7777.77, 1}, {17.77, 1}};
    for (const auto& [current, next] : steps) {
        EXPECT_DOUBLE_EQ(production(0), current);
        EXPECT_EQ(model().get_next_power_crystals_upgrade_multiplier(false), next);
        ++world().power_crystal_upgrades;
    }
}

TEST_F(formulas, free_levels_do_not_raise_prices)
{
    set_levels(10, 0);
    EXPECT_EQ(disaster(0).cost, 2048);
    EXPECT_EQ(disaster(1).cost, 100);
    // From level 0 each level costs 1.5 times the one before it.
    EXPECT_DOUBLE_EQ(model().get_price_of_levels(1, 3), 100 + 150 + 225);

    // This upgrade gives disaster 0 two free levels. At level 10 the price is therefore two
    // doublings lower, 2048 / 4 = 512.
    world().actived_dark_upgrades = {0};
    set_levels(10, 0);
    EXPECT_EQ(disaster(0).cost, 512);
    EXPECT_EQ(model().get_price_of_levels(0, 2), 1024 + 2048);
}

TEST_F(formulas, managers_discount_by_universe)
{
    const world_save_data::disaster_desc record{
        .initial_cost = 100, .has_cheaper_manager = true, .has_small_cheaper_manager = true};
    // The figures fit a small discount of x0.9 in all three universes. The bigger one depends on
    // the universe: x0.00001 in 0, x0.75 in 1 (100 x 0.75 x 0.9 = 67.5) and none in 2.
    EXPECT_DOUBLE_EQ(record.get_initial_cost(0), 0.0009);
    EXPECT_DOUBLE_EQ(record.get_initial_cost(1), 67.5);
    EXPECT_DOUBLE_EQ(record.get_initial_cost(2), 90);
}

TEST_F(formulas, the_most_levels_affordable_is_a_whole_number)
{
    // The first level costs 4 and the second 4 x 1.07 = 4.28, so two need 8.28. The energies lie
    // just below and just above these sums.
    for (const auto& [energy, levels] : {std::pair{3.99, 0}, {4, 1}, {8.27, 1}, {8.29, 2}}) {
        world().energy = energy;
        EXPECT_EQ(model().get_max_upgrades_available(1.07, 4, 1), levels) << energy;
    }
}

TEST_F(formulas, a_coefficient_below_one_offers_no_levels_at_most)
{
    world().energy = 1e6;
    // There is energy for plenty of levels at a price of 4, so the zero comes from the coefficient
    // alone.
    for (const double coefficient : {-1.0, 0.0, 0.5})
        EXPECT_EQ(model().get_max_upgrades_available(coefficient, 4, 0), 0) << coefficient;
}

TEST_F(formulas, overflow_stops_at_the_biggest_number)
{
    world().dark_energy = world().energy = 1e307;
    world().permanent_multipliers = 1e10;
    // Doubling the price over 1100 levels exceeds what a double can hold. The stored price and
    // rate have to stop at 1e307 and not turn infinite.
    set_levels(1100, 0);
    EXPECT_EQ(disaster(0).cost, 1e307);
    EXPECT_EQ(production(0), 1e307);
    EXPECT_EQ(model().get_max_upgrades_available(2, 4, 0), 0);

    world().actived_dark_upgrades = {2};
    world().actived_upgrades = {2};
    model().m_start_dark_energy_effectiveness = 100;
    // Level 0 has to give a plain zero even with huge multipliers: zero times infinity would be
    // NaN, which equals nothing.
    EXPECT_EQ(production(1), 0);
}

TEST_F(formulas, each_power_crystal_costs_more_than_the_last)
{
    EXPECT_EQ(model().get_price_of_power_crystals_to_create(1), 1e33);
    // The price depends on how many were made before: with 2 of them, one more costs 982081 times
    // as much as the first.
    world().power_crystals_created = 2;
    EXPECT_DOUBLE_EQ(model().get_price_of_power_crystals_to_create(1), 9.82081e38);
    enter(2);
    EXPECT_DOUBLE_EQ(model().get_price_of_power_crystals_to_create(2), 1.19e35);
}

} // namespace
} // namespace velmora
