/*
 * Checks what each kind of reset clears, keeps and pays, and what unlocking a universe costs. The
 * fixture first gives levels, balances and bonuses values other than their starting ones, so that
 * a reset has something to clear. expect_a_fresh_start() holds the checks shared by the resets
 * that give up progress.
 */
#include "model/model_fixture.h"

namespace velmora {
namespace {

// Dark energy follows the square root of the lifetime atoms, and this amount is worth 10 in the
// first universe. A quarter of it is worth 5, and four times as much is worth 20.
constexpr double atoms_for_ten = 4e13 / 9;

class resets : public model_fixture {
protected:
    resets()
    {
        set_levels(12, 6);
        hire_manager(1);
        disaster(1).has_cheaper_manager = true;
        disaster(1).crystal_upgrades_count = 1;
        world().lifetime_atoms = atoms_for_ten;
        world().energy = world().atoms = world().session_energy = world().maximum_atoms_achieved = 500;
        world().actived_upgrades = world().actived_dark_upgrades = {1};
        world().permanent_multipliers = 3;
        world().power_crystal_upgrades = 2;
        world().max_reward_level_reached = 4;
    }

    void expect_a_fresh_start() const
    {
        EXPECT_EQ(world().energy + world().atoms, 0);
        EXPECT_EQ(world().actived_upgrades.size() + world().actived_dark_upgrades.size(), 0u);
        EXPECT_EQ(disaster(0).level, 1);
        EXPECT_EQ(disaster(1).level, 0);
        EXPECT_FALSE(disaster(1).active || disaster(1).has_manager || disaster(1).in_progress);
        EXPECT_EQ(disaster(1).cost, 100);
        EXPECT_EQ(world().permanent_multipliers, 3);
        // Exactly one save is expected, so this check has to come before a test resets a second
        // time.
        EXPECT_EQ(m_host.save_count, 1);
    }
};

TEST_F(resets, dark_energy_grows_with_the_root_of_the_atoms_and_faster_in_the_third_universe)
{
    EXPECT_DOUBLE_EQ(model().get_dark_energy(), 10);
    world().start_lifetime_energy = atoms_for_ten / 4;
    // The roots are subtracted, 10 - 5 = 5; the root of the difference would give about 8.7.
    EXPECT_DOUBLE_EQ(model().get_dark_energy(), 5);
    world().lifetime_atoms = -1;
    EXPECT_EQ(model().get_dark_energy(), 0);

    enter(2);
    world().lifetime_atoms = atoms_for_ten;
    EXPECT_DOUBLE_EQ(model().get_dark_energy(), 20);
}

TEST_F(resets, a_time_travel_trades_progress_for_dark_energy)
{
    world().spent_dark_energy = 10;
    model().reset(0, false);
    expect_a_fresh_start();
    EXPECT_DOUBLE_EQ(world().dark_energy, 10);
    EXPECT_DOUBLE_EQ(world().lifetime_atoms, 4 * atoms_for_ten); // What 20 are worth, the spent ones included.
    // What was just paid out no longer counts, so another time travel right away would bring
    // nothing.
    EXPECT_EQ(model().get_dark_energy(), 0);
    EXPECT_EQ(disaster(1).crystal_upgrades_count, 1);
    EXPECT_EQ(common().num_time_travels, 1);
    EXPECT_THAT(m_around.reported, ElementsAre("reset 0 0"));
}

TEST_F(resets, a_time_travel_may_keep_progress_and_add_a_bonus)
{
    model().reset(5, true);
    // 10 for the atoms and the bonus of 5. The claim is used up although the levels and the energy
    // stay.
    EXPECT_DOUBLE_EQ(world().dark_energy, 15);
    EXPECT_EQ(model().get_dark_energy(), 0);
    EXPECT_EQ(world().energy, 500);
    EXPECT_EQ(world().session_energy, 0);
    EXPECT_EQ(disaster(1).level, 6);
}

TEST_F(resets, the_game_over_bonus_is_paid_once_in_each_universe)
{
    world().is_game_over = true;
    world().dark_energy = 9;
    model().reset_from_settings(true);
    expect_a_fresh_start();
    EXPECT_EQ(world().dark_energy + world().lifetime_atoms + world().maximum_atoms_achieved, 0);
    EXPECT_FALSE(world().is_game_over);
    EXPECT_EQ(world().power_crystal_upgrades, 2);

    model().reset_from_settings(true);
    EXPECT_EQ(world().num_game_overs, 2);
    enter(1);
    // A reset called with false pays nothing and does not use up the bonus: the next one still
    // brings the 50 of this universe.
    model().reset_from_settings(false);
    model().reset_from_settings(true);
    EXPECT_THAT(m_around.shown, ElementsAre("reward 200 0", "reward 50 0"));
    EXPECT_EQ(common().crystals, 250);
}

TEST_F(resets, the_reset_when_stuck_takes_the_crystal_upgrades_too)
{
    model().on_reset_on_stuck();
    expect_a_fresh_start();
    EXPECT_EQ(
        world().power_crystal_upgrades + disaster(1).crystal_upgrades_count + world().max_reward_level_reached, 0);
    EXPECT_EQ(world().session_energy, 500);
}

TEST_F(resets, a_universe_is_paid_for_once)
{
    // One short of the 100 that universe 2 costs.
    common().power_crystals = 99;
    model().unlock_world(2);
    EXPECT_FALSE(model().is_any_world_available_to_unlock());
    EXPECT_THAT(m_around.reported, IsEmpty());

    common().power_crystals = 250;
    world().energy = 3e14;
    // Each universe is asked for twice, and the repeats charge, report and save nothing. Universe
    // 2 takes 100 of the 250 power crystals, and universe 1 takes 1e14 of the 3e14 energy.
    for (const int index : {2, 2, 1, 1})
        model().unlock_world(index);
    EXPECT_THAT(common().unlocked_worlds, ElementsAre(0, 2, 1));
    EXPECT_EQ(common().power_crystals, 150);
    EXPECT_EQ(world().energy, 2e14);
    EXPECT_THAT(m_around.reported,
        ElementsAre("third_universe_unlocked", "world_unlocked_2", "second_universe_unlocked", "world_unlocked_1"));
    EXPECT_EQ(m_host.save_count, 2);
}

} // namespace
} // namespace velmora
