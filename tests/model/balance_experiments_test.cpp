/*
 * Runs the balancing tools on the fixture's small universe and on one built from the starting
 * values. The tools play on the live world, earning, buying, travelling and resetting, so each
 * call starts from what the one before it left. Results are read from the world or from the log.
 */
#include "model/balance_experiments.h"
#include "model/game_balance.h"
#include "model/model_fixture.h"

namespace velmora {
namespace {

using experiments = model_fixture;

TEST_F(experiments, a_run_earns_each_step_and_buys_levels)
{
    const double rate = disaster(0).production_in_sec;
    balance_experiments::run(3, 1);
    // Three passes of one second each, added to the atoms of the current world.
    EXPECT_DOUBLE_EQ(world().atoms, 3 * rate);
    // The step is the time credited on each pass, even where it only says how often a pass comes.
    balance_experiments::run(2, -1);
    // Two passes credit -1 second each, so 2 of the 3 rates earned above are taken back and one
    // remains. A step of 0 then changes nothing.
    EXPECT_DOUBLE_EQ(world().atoms, rate);
    balance_experiments::run(3, 0);
    EXPECT_DOUBLE_EQ(world().atoms, rate);

    balance_experiments::run(3600, 10);
    EXPECT_TRUE(disaster(1).active);
    EXPECT_THAT(world().actived_upgrades, Contains(0));
    // However long the run, it must not write the player's save.
    EXPECT_EQ(m_host.save_count, 0);
}

TEST_F(experiments, an_upgrade_is_bought_only_strictly_within_the_budget)
{
    // The first energy upgrade costs exactly 1000, and a price equal to all the energy is refused.
    // The first dark upgrade costs 10, which leaves 491 of 501.
    world().energy = 1000;
    world().dark_energy = 501;
    balance_experiments::buy_upgrades();
    EXPECT_THAT(world().actived_upgrades, IsEmpty());
    EXPECT_THAT(world().actived_dark_upgrades, ElementsAre(0));
    EXPECT_EQ(world().dark_energy, 491);
}

TEST_F(experiments, a_travel_is_taken_when_it_pays_and_a_reset_drops_the_crystal_upgrades)
{
    set_levels(7, 0);
    // Nothing to gain yet, so no travel happens and the level stays at 7.
    balance_experiments::get_dark_energy();
    EXPECT_EQ(disaster(0).level, 7);
    world().lifetime_atoms = 1e30;
    balance_experiments::get_dark_energy();
    EXPECT_GT(world().dark_energy, 1);

    world().permanent_multipliers = 3;
    disaster(1).crystal_upgrades_count = 1;
    balance_experiments::reset();
    EXPECT_EQ(world().permanent_multipliers, 0);
    EXPECT_EQ(disaster(1).crystal_upgrades_count, 0);
}

TEST_F(experiments, the_statistics_multiply_up_what_acts_on_each_disaster)
{
    balance_experiments::stats();
    // Each line ends with the product of its factors: 2 x 6 x 1 x 20 = 240. The matcher lets other
    // lines stand in the log.
    EXPECT_THAT(m_log, testing::IsSupersetOf({"0 : 2, 6, 1, 20 = 240", "1 : 5, 2, 1, 6 = 60"}));
}

TEST_F(experiments, the_starting_values_make_a_playable_universe)
{
    // The header names the columns for the loader, and the values written per row must keep its
    // order.
    std::string table = "name_localization_id,sprite,cost,coefficient,duration,productivity\n";
    int index = 0;
    for (const auto& row : game_balance::m_level_0) {
        table += fmt::format("{},first,{},{},{},{}\n", row.name, row.initial_cost, row.coefficient, row.initial_time,
            row.initial_productivity);
        // Each disaster needs a milestone table numbered like its row, counted from 0.
        write_table(fmt::format("levels/{}", index++), "level,multiplier\n10,2\n50,3\n100,2\n", 1);
    }
    write_table("disasters/data", table, 1);
    // Entering loads the universe, so all its tables have to be written by now.
    enter(1);
    balance_experiments::run(7200, 10);
    EXPECT_TRUE(disaster(3).active);
}

} // namespace
} // namespace velmora
