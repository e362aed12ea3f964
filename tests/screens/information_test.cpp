/*
 * Sets atom counts in the live world and checks what the information windows and the
 * congratulation then show. Two counts matter: the highest ever reached opens the locks, while the
 * current one fills the bars. Expected counts and most names come from the model's tables, so they
 * follow a change of data.
 */
#include "screens/early_game.h"

namespace velmora {
namespace {

using information = early_game;

std::string step(int index, char const* field)
{
    return fmt::format("equivalent_item_controller[{}]/{}", index, field);
}

TEST_F(information, equivalents_stay_unlocked_while_their_bars_follow_the_atoms)
{
    auto& table = model().m_equivalents;
    model().m_paused = true;
    // The table is a reference into the model, so row 0 itself now asks for zero atoms, where a
    // plain ratio would divide by zero.
    table[0].mantissa = 0;
    live::world().atoms = 0;
    live::world().maximum_atoms_achieved = table[1].get_atoms();
    tap_and_settle("m_equivalent_button");

    EXPECT_EQ(count_visible("equivalent_item_controller"), std::ssize(table));
    EXPECT_EQ(text(step(1, "m_name")), table[1].id);
    // A maximum equal to entry 1's amount opens row 2 as well, so row 3 is the first with a lock.
    EXPECT_FALSE(visible(step(2, "m_lock")));
    EXPECT_TRUE(visible(step(3, "m_lock")));
    EXPECT_EQ(fill(step(0, "m_progress")), 1) << "an equivalent of no atoms is complete";
    EXPECT_EQ(fill(step(1, "m_progress")), 0);

    live::world().atoms = table[1].get_atoms() / 4;
    player().step();
    EXPECT_NEAR(fill(step(1, "m_progress")), 0.25, 0.01);
}

TEST_F(information, a_congratulation_waits_for_the_bare_screen_and_for_its_button)
{
    // The maximum starts at half of this entry, and the atoms then jump to the amount of entry 2,
    // yet the message names this one.
    auto const passed = model().m_equivalents[1];
    live::world().maximum_atoms_achieved = passed.get_atoms() / 2;
    tap_and_settle("m_energy_info_button");
    live::world().atoms = model().m_equivalents[2].get_atoms();
    player().wait(1);
    EXPECT_FALSE(visible("equivalent_congrats"));

    tap_and_settle("energy_info_controller/m_close_button");
    EXPECT_EQ(text("equivalent_congrats/m_message"),
        "You've destroyed the same amount of atoms as are in " + passed.id + "!");
    tap_and_settle("m_statistics_button");
    EXPECT_TRUE(visible("equivalent_congrats")) << "the backdrop does not close it";
    tap_and_settle("equivalent_congrats/m_ok");
    EXPECT_FALSE(visible("equivalent_congrats"));
}

TEST_F(information, every_disaster_is_described_once_at_each_opening)
{
    // The second opening would show a higher count if rows were added again to those of the first.
    for (int opening = 0; opening < 2; ++opening) {
        tap_and_settle("m_disasters_button");
        EXPECT_EQ(count_visible("disasters_info_item_controller"), std::ssize(model().m_disasters));
        EXPECT_EQ(text("disasters_info_item_controller[1]/m_name"), "Wildfire");
        EXPECT_NE(text("disasters_info_item_controller[9]/m_desc"), "");
        tap_and_settle("disasters_info_controller/m_close_button");
    }
}

} // namespace
} // namespace velmora
