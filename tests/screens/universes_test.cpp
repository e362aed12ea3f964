/*
 * Moves between worlds and resets them, checking what is carried along and what stays behind.
 * Worlds are bought and entered through the rows of the multiverse window, whose positions depend
 * on the world being played. The reset tests start from saves that are finished or in mid game,
 * and reach the reset by the game over window, a direct call or the stuck popup. Where it matters,
 * a restart follows to show that the result was saved.
 */
#include "screens/main/game_over_controller.h"
#include "screens/main/world_ready_to_unlock_message_controller.h"
#include "screens/meta/stuck_controller.h"
#include "screens/quiet_game.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class universes : public quiet_game {
protected:
    // The position counts the rows on show, which leave out the current world. From world 0, row 0
    // is world 1; from world 1 or 2 it is world 0.
    static std::string row(int position, std::string const& field)
    {
        return "worlds_item_controller[" + std::to_string(position) + "]/" + field;
    }

    void enter(int position, int world_index)
    {
        player().tap(row(position, "m_open_button"));
        // A failed assertion returns from this helper alone, and the calling test carries on. The
        // index changes before the new world is playable, hence the further wait.
        ASSERT_TRUE(step_until([&] { return live::common().world_index == world_index; }));
        reach_game();
        player().wait(1);
    }

    void expect_refusal(std::string const& button, std::string const& reason)
    {
        press(button);
        EXPECT_THAT(player().text("common_congrats/m_message"), HasSubstr(reason));
        press("common_congrats/m_window");
        // The button must outlast the refusal, so the player can try again once the price is
        // there.
        EXPECT_TRUE(player().visible(button));
    }
};

TEST_F(universes, both_others_are_unlocked_and_entered_and_the_first_is_found_as_it_was_left)
{
    start_from("early");
    auto const level = live::disaster(0).level;
    // One below the price. The single crystal added later makes it exact, so the purchase must
    // succeed and leave zero.
    live::common().power_crystals = tunables().world_3_unlock_price - 1;
    press("m_multivers_button");
    expect_refusal(row(0, "m_buy_with_energy_button"), "Energy");
    expect_refusal(row(1, "m_buy_with_power_crystals_button"), "Power Crystals");
    EXPECT_THAT(live::common().unlocked_worlds, ElementsAre(0));

    live::world().energy = 1e14;
    press(row(0, "m_buy_with_energy_button"));
    // The price of 100 trillion equals the 1e14 granted, yet the rest is not compared with zero,
    // as the running game goes on earning.
    EXPECT_LT(live::world().energy, 1e9);
    EXPECT_FALSE(player().visible(row(0, "m_buy_with_energy_button")));
    EXPECT_EQ(player().text(row(0, "m_energy_price")), "100 trillion");
    enter(0, 1);
    EXPECT_EQ(live::disaster(0).level, 1);

    ++live::common().power_crystals;
    press("m_multivers_button");
    EXPECT_EQ(player().text(row(0, "m_title")), "Home Cosmos");
    EXPECT_FALSE(player().visible(row(0, "m_energy_price")));
    press(row(1, "m_buy_with_power_crystals_button"));
    EXPECT_EQ(live::common().power_crystals, 0);
    enter(1, 2);

    restart();
    EXPECT_THAT(live::common().unlocked_worlds, ElementsAre(0, 1, 2));
    press("m_multivers_button");
    // Played from world 2, so row 0 now leads back to the first world, whose level must be the one
    // noted at the start.
    enter(0, 0);
    EXPECT_EQ(live::disaster(0).level, level);
}

TEST_F(universes, the_announcement_leads_to_a_window_whose_rows_are_never_doubled)
{
    start_from("early");
    press("m_multivers_button");
    // Runs beside the test, which can then press buttons while the routine waits. The multiverse
    // window is already open by then, so showing it again could add its rows a second time: two
    // belong there, and a third would be a copy.
    routine_runner::execute(hub().m_world_ready_to_unlock_message_controller->show_and_wait(1));
    EXPECT_EQ(player().text("m_world_name"), "Topsy-Turvia");
    press("m_show_button");

    EXPECT_FALSE(player().visible("world_ready_to_unlock_message_controller"));
    EXPECT_TRUE(player().visible(row(1, "m_title")));
    EXPECT_FALSE(player().visible(row(2, "m_title")));
    press("worlds_controller/m_close_button");
    EXPECT_FALSE(player().visible("worlds_controller"));
}

TEST_F(universes, a_congratulation_still_waiting_when_the_player_leaves_stays_behind)
{
    start_from("early");
    // Unlocked directly in the save, so that no purchase disturbs the energy or the windows.
    live::common().unlocked_worlds.push_back(1);
    press("m_multivers_button");
    // Half of one threshold as the old record and the next threshold as the present amount make a
    // congratulation due, while the open window holds it back. After the move neither it nor the
    // old record may turn up in the new world.
    live::world().maximum_atoms_achieved = model().m_equivalents[1].get_atoms() / 2;
    live::world().atoms = model().m_equivalents[2].get_atoms();
    player().wait(0.5);
    enter(0, 1);
    player().wait(2);
    EXPECT_FALSE(player().visible("equivalent_congrats"));
    EXPECT_EQ(live::world().maximum_atoms_achieved, 0);
}

TEST_F(universes, a_finished_one_is_reset_for_its_reward_only_after_a_yes)
{
    set_remote("use_new_world_reset_way", "false");
    start_from("finished_0");
    auto const crystals = live::common().crystals;
    player().await("game_over_controller");
    EXPECT_THAT(player().text("m_final_text"), HasSubstr("no chance for Home Cosmos to survive"));
    EXPECT_EQ(player().text("m_crystal_reward"), "200");

    press("game_over_controller/m_reset_button");
    EXPECT_THAT(player().text("yes_no_dialog/m_message"), StartsWith("Reset Game and get 200 Mind Crystals. This"));
    press("m_no_button");
    // Saying no must leave the finished state untouched, since the same button is used again right
    // after.
    EXPECT_TRUE(model().is_game_over());

    press("game_over_controller/m_reset_button");
    press("m_yes_button");
    EXPECT_EQ(player().text("reward_receive_controller/m_name"), "200 Mind Crystals");
    press("reward_receive_controller/m_ok");
    EXPECT_FALSE(player().visible("game_over_controller"));

    restart();
    EXPECT_EQ(live::disaster(0).level, 1);
    EXPECT_EQ(live::common().crystals, crystals + 200);
}

TEST_F(universes, the_reset_question_promises_no_bonus_that_was_paid_before)
{
    start_from("finished_1");
    // With the bonus marked as paid, the question drops the promise of 200 crystals, and the reset
    // must leave the balance as it was.
    live::world().game_over_bonus_given = true;
    auto const crystals = live::common().crystals;
    game_over_controller::ask_and_reset_game();
    EXPECT_THAT(player().text("yes_no_dialog/m_message"), StartsWith("This action resets"));
    press("m_yes_button");
    EXPECT_FALSE(model().is_game_over());
    EXPECT_EQ(live::common().crystals, crystals);
}

TEST_F(universes, the_stuck_popup_pauses_the_game_and_resets_only_when_confirmed)
{
    start_from("mid_0");
    // The same save counts as stuck or not depending on the setting switched in between.
    EXPECT_FALSE(stuck_controller::show_reset_if_stuck());
    tunables().show_reset_stuck_button_in_menu = true;
    EXPECT_TRUE(stuck_controller::show_reset_if_stuck());

    auto const popup = engine::instantiate<stuck_controller>(hub().m_popups);
    routine_runner::execute(popup->show());
    auto const energy = live::world().energy;
    player().wait(1);
    // Equal energy after a full second proves the pause. Closing by a tap outside must let it grow
    // again.
    EXPECT_EQ(live::world().energy, energy);
    tap_beside_the_window();
    EXPECT_GT(live::world().energy, energy);

    routine_runner::execute(popup->show());
    player().wait(0.3);
    // Two quick taps, with a count of one below: the second must not reset the world again.
    play("tap stuck_controller/m_reset\ntap stuck_controller/m_reset\nwait 0.3");
    EXPECT_EQ(live::world().num_resets_on_stuck, 1);
    EXPECT_EQ(live::disaster(0).level, 1);
    EXPECT_FALSE(model().m_paused);
}

} // namespace
} // namespace velmora
