/*
 * Opens the energy level, player and goal windows from code, fills the model and the save with
 * prepared values and checks the texts, buttons and claims they show. The fixture reaches the
 * windows through the running disasters_controller, so the game has to be on its main screen. The
 * last test needs no window and goes through the texts of goals and rewards.
 */
#include "screens/early_game.h"
#include "screens/main/disasters_controller.h"
#include "screens/main/energy_levels_controller.h"
#include "screens/main/user_controller.h"
#include "screens/meta/event_controller.h"

namespace velmora {
namespace {

using goal_type = event_goal::type;

// The windows that no button opens while the tunables have their built-in values.
class dormant_windows : public early_game {
protected:
    // Creates a new window under the main screen's window holder and runs its show routine. The
    // wait lets it settle before a test looks for its parts.
    template <typename Window>
    void open_window()
    {
        routine_runner::execute(engine::instantiate<Window>(disasters_controller::instance->m_windows)->show());
        player().wait(0.5);
    }

    // Unlike the other windows this one already exists as a member of the main screen, so opening
    // it twice shows the same object again.
    void open_goals()
    {
        routine_runner::execute(disasters_controller::instance->m_event_controller->show_and_wait());
        player().wait(0.5);
    }

    static std::string goal_row(std::size_t index) { return fmt::format("event_goal_item_controller[{}]", index); }
};

// The reward with a multiplier appears on the first tab as a speed boost. The rewards tab lists
// only those that pay crystals, so its second row is level 30 and not level 20.
TEST_F(dormant_windows, the_energy_levels_list_the_rewards_that_pay_crystals)
{
    model().m_paused = true;
    model().m_all_levels_reward = {{.m_mind_crystals = 1, .m_power_crystals = 4, .m_level = 10},
        {.m_multiplier = 2, .m_level = 20}, {.m_power_crystals = 2, .m_level = 30}};
    live::world().max_reward_level_reached = 10;
    live::disaster(0).level = live::disaster(0).max_level_reached = 20;
    open_window<energy_levels_controller>();
    EXPECT_EQ(text("energy_level_item_controller/m_boost_type_lable"), "Speed boost");
    EXPECT_EQ(text("energy_level_item_controller/m_profit"), "x2");
    EXPECT_EQ(text("m_max_reached_level"), fmt::format("Maximum level reached: 20/{}", model().get_max_level(0)));

    tap_and_settle("m_tab_button_rewards");
    // This reward also holds 4 power crystals; the text names the mind crystal alone.
    EXPECT_EQ(text("m_rewards/m_desc[0]"), "Reach level 10 to get 1 Mind Crystal");
    EXPECT_EQ(text("m_rewards/m_desc[1]"), "Reach level 30 to get 2 Power Crystals");
    // Level 10 has been reached and its row is dimmed; level 30 is still ahead.
    EXPECT_EQ(engine::probe::find("energy_level_reward_item_controller[0]").get_number("opacity"), 0.5);
    EXPECT_EQ(engine::probe::find("energy_level_reward_item_controller[1]").get_number("opacity"), 1);
    tap_and_settle("energy_levels_controller/m_close_button");
    EXPECT_FALSE(visible("energy_levels_controller"));
}

// A disaster at its highest level has no next one and shows a text in place of the number; at
// level 20 the next one is 50.
TEST_F(dormant_windows, the_player_panel_names_each_next_level)
{
    model().m_paused = true;
    live::disaster(0).level = model().get_max_level(0);
    live::disaster(1).level = 20;
    open_window<user_controller>();
    EXPECT_EQ(text("energy_level_item_controller[0]/m_next_level"), "MAXIMUM REACHED");
    EXPECT_EQ(text("energy_level_item_controller[1]/m_next_level"), "50");
    tap_and_settle("user_controller/m_close_button");
    EXPECT_FALSE(visible("user_controller"));
}

TEST_F(dormant_windows, a_goal_is_claimed_once_and_an_expired_one_is_removed)
{
    EXPECT_FALSE(visible("m_goals_button"));
    open_goals();
    tap_and_settle("event_controller/m_close_button");
    open_goals();
    // Still four rows after the second opening, so showing the window again does not add them
    // twice.
    EXPECT_EQ(count_visible("event_goal_item_controller"), 4);

    auto& event = data().event_save_data;
    // Row 0 can be claimed at once, row 1 is unfinished and expires in 3 seconds, and row 2 names
    // a business that does not exist.
    event.tasks = {{.m_type = goal_type::enter_event, .m_reward_points = 30},
        {.m_target_value = 9,
            .m_type = goal_type::claim_money,
            .m_is_special = true,
            .m_reward_points = 7,
            .m_end_time = live::now() + 3,
            .m_money_earn = 4},
        {.m_target_value = 5, .m_business_index = 99, .m_type = goal_type::reach_level_in_business}};
    subscriptions bag;
    int claims = 0;
    // The rows were set up for the earlier goals, so each one is bound again to its new goal, with
    // a callback that counts the claims.
    for (std::size_t index = 0; index < event.tasks.size(); ++index)
        engine::find_component<event_goal_item_controller>(engine::probe::find(goal_row(index)))
            ->initialize(bag, index, [&] { ++claims; });
    player().step();
    EXPECT_THAT(text(goal_row(1) + "/m_expire_text"), testing::StartsWith("Expires in "));
    // An unknown business falls back to the general event icon.
    EXPECT_EQ(engine::image(engine::probe::find(goal_row(2) + "/m_icon")).get().path, "icons/event");

    // Taps the two unfinished goals first, then the finished one twice. The two waits of 1.6
    // seconds add up to 3.2, which takes row 1 past its 3 seconds.
    for (int const row : {1, 2, 0, 0}) {
        player().tap(goal_row(row) + "/m_claim_button");
        player().wait(row == 0 ? 1.6 : 0);
    }
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(text(goal_row(1) + "/m_expire_text"), "Expired");
    EXPECT_FALSE(visible(goal_row(1) + "/m_claim_button"));
    tap_and_settle(goal_row(1) + "/m_remove_button");
    // The removed row has slid out to the left.
    EXPECT_LT(engine::probe::find(goal_row(1) + "/m_animated_holder").get_number("x"), 0);
    // Only row 0 paid out its 30 points; the 7 of the expired goal are not added.
    EXPECT_EQ(event.points.data(), 30);
}

TEST_F(dormant_windows, every_kind_of_goal_and_reward_has_a_text)
{
    // The loops run up to the count enumerator, so a kind added before it is checked without a
    // change here.
    for (int kind = 0; kind < static_cast<int>(goal_type::count); ++kind)
        EXPECT_NE(event_goal{.m_type = static_cast<goal_type>(kind)}.get_desc(), "") << kind;
    for (int kind = 0; kind < static_cast<int>(event_goal_reward::type::count); ++kind)
        EXPECT_NE(event_goal_reward{static_cast<event_goal_reward::type>(kind)}.get_localized_name(), "") << kind;
    EXPECT_EQ(event_goal_reward{event_goal_reward::type::multiplier_x12}.get_localized_name(), "x12 Multiplier");
}

} // namespace
} // namespace velmora
