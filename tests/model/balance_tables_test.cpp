/*
 * Covers the way from table text to the loaded model: what each cell becomes, which faults are
 * noted and read past, and which stop the universe. Tests write a table through the fixture and
 * then either call the loader, which returns a fresh model, or enter the world as the game does.
 * Faults in upgrade cells end up in the loaded model and in the log, while the broken tables
 * listed here throw table_error.
 */
#include "model/model_fixture.h"

namespace velmora {
namespace {

using tables = model_fixture;
using testing::FieldsAre;
using enum logic::multiplier_type;

TEST_F(tables, cells_are_read_by_their_markers)
{
    using enum logic::upgrade_data::type_t;
    // The fields are type, level, multiplier and the disaster that gains. The third milestone
    // belongs to disaster 0 but multiplies disaster 1 by 7.
    EXPECT_THAT(model().m_levels[0],
        ElementsAre(FieldsAre(profit, 5, 2, 0), FieldsAre(speed, 10, 4, 0), FieldsAre(profit, 20, 7, 1),
            FieldsAre(speed, 30, 2.5, 0)));
    EXPECT_THAT(model().m_all_levels_reward,
        ElementsAre(FieldsAre(profit, 2, 10, 0, 2), FieldsAre(profit, 1, 0, 7, 4), FieldsAre(speed, 5, 0, 0, 8)));
    // An index of -1 stands for no single disaster. The last price is compared with room for
    // rounding.
    EXPECT_THAT(model().m_all_energy_upgrades,
        ElementsAre(FieldsAre(multiplier_disaster, 0, 3, 1000), FieldsAre(multiplier_all, -1, 2, 1.5e6),
            FieldsAre(dark_energy, -1, 1, testing::DoubleEq(2e33))));
    EXPECT_THAT(model().m_all_dark_energy_upgrades[0], FieldsAre(level_up, 0, 2, 10));
    EXPECT_EQ(model().m_small_discount_villains.size(), 1u);
    EXPECT_EQ(model().m_fast_activate_villain.name, "Ed");
    EXPECT_EQ(model().m_disasters[0].icon.path, "icons/first");
    EXPECT_FALSE(model().m_disasters[1].icon);
    EXPECT_THAT(model().m_table_faults, IsEmpty());
}

TEST_F(tables, tunables_shape_the_tables)
{
    tunables().iap_only = true;
    tunables().world_1_production_divider = 8;
    // The same reward gives 10 in the test above; iap_only makes it 20.
    EXPECT_EQ(logic::load(0).m_all_levels_reward[0].m_mind_crystals, 20);
    // Only universe 1 is divided, 20 / 8 = 2.5, and universe 2 keeps 20.
    EXPECT_EQ(logic::load(1).m_disasters[1].productivity, 2.5);
    EXPECT_EQ(logic::load(2).m_disasters[1].productivity, 20);
    // A divider of zero means no division, not an infinite productivity.
    tunables().world_1_production_divider = 0;
    EXPECT_EQ(logic::load(1).m_disasters[1].productivity, 20);
}

TEST_F(tables, prices_may_use_the_names_of_large_numbers)
{
    const auto powers = logic::make_string_to_power();
    EXPECT_EQ(powers.size(), 104u);
    // Names match with or without a capital. A word that is no known name is dropped and its
    // number stands alone, so "3 septillions" is 3, and text without a finite number in front
    // gives 0.
    const std::pair<const char*, double> cases[] = {{"2.5e40", 2.5e40}, {"3 Septillion", 3e24}, {"1 centillion", 1e303},
        {"3 septillions", 3}, {"abc", 0}, {"many million", 0}, {"inf", 0}};
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(logic::string_name_to_double(text, powers), value) << text;
}

TEST_F(tables, mistyped_upgrades_are_named_and_read_past)
{
    // Row 1 misspells its price and row 2 its target, yet two of the three upgrades load, so a
    // noted fault does not by itself drop the row. Rows are counted from 1, below the header.
    write_table("energy_upgrades", "name,profit,price\n0,3,5 milllion\nAL,2,1\n1,4,10\n");
    const auto loaded = logic::load(0);
    EXPECT_EQ(loaded.m_all_energy_upgrades.size(), 2u);
    EXPECT_THAT(loaded.m_table_faults, ElementsAre(HasSubstr("energy_upgrades.csv, row 1"), HasSubstr("row 2")));
    EXPECT_THAT(m_log, Contains(loaded.m_table_faults.at(0)));
}

TEST_F(tables, a_broken_table_stops_the_universe_before_anything_changes)
{
    const struct {
        const char* table;
        const char* text;
        const char* complaint;
    } cases[] = {
        {"disasters/data", "", "worlds/1/disasters/data.csv is missing"},
        {"levels/1", "level,multiplier\n", "worlds/1/levels/1.csv is missing or has no rows"},
        {"equivalents/data", "", "equivalents/data.csv"},
        {"levels/0", "level,multiplier\n5,2\n10,2_7\n", "levels/0.csv, row 2: there is no disaster 2"},
        {"levels/all", "level,reward\n1.5,2\n", "levels/all.csv, row 1: \"1.5\" is not a whole number"},
        {"villains/regular", "name,disaster_id\nAda,0\n", "row 1: the column \"name_localization_id\" is missing"},
        {"energy_upgrades", "name,profit,price\n-1,2,1\n", "there is no disaster -1"},
        {"dark_energy_upgrades", "name,profit,price\n0,x2,1\n", "\"x2\" is not a number"},
    };
    for (const auto& [table, text, complaint] : cases) {
        // Restores good tables each time, so that the one written next is the only broken one.
        write_universe(1);
        write_table(table, text, 1);
        EXPECT_THAT([&] { m_host.enter_world(1); }, testing::ThrowsMessage<table_error>(HasSubstr(complaint)));
    }
    // All eight attempts must fail before the new universe reaches the save: nothing is written
    // and the first world is still the only one.
    EXPECT_EQ(m_host.save_count, 0);
    EXPECT_EQ(m_host.data->worlds.worlds.size(), 1u);
}

TEST_F(tables, a_save_with_fewer_or_more_disasters_than_the_table_still_plays)
{
    disaster(0).level = 7;
    // The save loses the record of disaster 1. Entering again has to create it with the table's
    // price and leave the level of disaster 0 alone.
    world().disasters.resize(1);
    enter(0);
    EXPECT_EQ(disaster(0).level, 7);
    EXPECT_EQ(disaster(1).initial_cost, 100);

    // Now the save knows too much: a working disaster beyond the table and upgrade numbers on both
    // sides of the valid range. Playing, offline time and a reset all have to cope with them.
    world().disasters.push_back({.active = true, .has_manager = true, .in_progress = true});
    world().actived_upgrades = {-1, 99};
    enter(0);
    set_levels(30, 10);
    m_host.play(1);
    m_host.stay_away(hour);
    EXPECT_TRUE(world().is_game_over);
    model().reset(0, false);
    EXPECT_EQ(world().disasters.size(), 3u);
}

TEST_F(tables, goal_rewards_are_read_only_while_events_are_on)
{
    write_universe(100);
    // The second row has unreadable points and is skipped with a log entry. The third has an
    // unknown type and is read as mind crystals.
    write_table("goal_rewards", "points,amount,type\n10,2,timewarp_7d\nx,1,timewarp_1d\n30,4,cake\n", 100);
    EXPECT_THAT(logic::load(100).m_event_goal_rewards, IsEmpty());

    tunables().use_game_events = true;
    using kind = event_goal_reward::type;
    EXPECT_THAT(logic::load(100).m_event_goal_rewards,
        ElementsAre(FieldsAre(kind::timewarp_7d, 2, 10, false), FieldsAre(kind::mind_crystals, 4, 30, false)));
    EXPECT_THAT(m_log, Contains("FAILED TO READ GOAL REWARDS"));
}

} // namespace
} // namespace velmora
