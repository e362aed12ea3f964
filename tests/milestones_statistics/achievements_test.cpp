/*
 * Plays the milestones and statistics window as a user would: taps named widgets, then reads back
 * their texts, fill and visibility. The tests change the live save, the tunables or the model
 * directly and mostly do so before opening the window, because several of its values are taken at
 * opening. The path helpers turn an index and a field name into a widget path, so an index means
 * the position on screen and not the disaster's number.
 */
#include "milestones_statistics/milestone_texts.h"
#include "screens/early_game.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class achievements : public early_game {
protected:
    // One button both opens and closes the window, so a test has to keep track of which state it
    // is in.
    void toggle_window() { tap_and_settle("m_statistics_button"); }

    static void set_all_levels(int level)
    {
        for (auto& record : live::world().disasters)
            record.level = level;
    }

    static std::string row(int index, char const* field)
    {
        return fmt::format("disaster_milestone_item[{}]/{}", index, field);
    }
    static std::string tile(int index, char const* field)
    {
        return fmt::format("milestones_list_item[{}]/{}", index, field);
    }
    // Lines count from 1 here and widgets from 0: statistic(5) reads statistics_item[4].
    std::string statistic(int line) { return text(fmt::format("statistics_item[{}]/m_text", line - 1)); }
};

TEST_F(achievements, rows_and_counters_follow_the_levels)
{
    // The expected total is built from the loaded tables, the shared rewards plus the milestones
    // of each disaster, so it survives a change of balance data.
    auto const& levels = model().m_levels;
    auto total = model().m_all_levels_reward.size();
    for (auto const& list : levels)
        total += list.size();
    set_all_levels(0);
    // The top level finishes disaster 0 and removes its row, which makes row 0 below stand for
    // disaster 1.
    live::disaster(0).level = model().get_max_level(0);
    live::disaster(1).level = (levels[1][0].m_level + levels[1][1].m_level) / 2;
    toggle_window();

    EXPECT_EQ(count_visible("disaster_milestone_item"), 9) << "a finished disaster has no row";
    // Reached are all milestones of disaster 0 and the first one of disaster 1.
    EXPECT_EQ(text("m_current_progress"), fmt::format("{}/{}", levels[0].size() + 1, total));
    EXPECT_EQ(text(row(0, "m_level")), "35/50");
    EXPECT_EQ(text(row(0, "m_description")), "Reach level 50 to get Speed x2 for Wildfire");
    EXPECT_EQ(text(row(0, "m_current_unlocks")), fmt::format("1/{}", levels[1].size()));
    // The bar runs from the previous milestone to the next, not from zero. At level 35, halfway
    // from 20 to 50, it reads 0.5, where 35/50 would give 0.7.
    EXPECT_NEAR(fill(row(0, "m_progress_image")), 0.5, 0.01);
    EXPECT_EQ(text(row(1, "m_level")), "0/20");
    EXPECT_EQ(count_visible("group_milestone_item"), 10);
    EXPECT_EQ(count_visible("m_group_milestone/m_reached"), 2);
    EXPECT_FALSE(visible("m_reset_world_button"));
}

TEST_F(achievements, a_record_that_the_table_has_no_disaster_for_gets_no_row)
{
    // The save now holds one record more than the table has disasters. Both counts stay at 10, so
    // the window must not take its rows from the size of the save.
    live::world().disasters.emplace_back();
    toggle_window();
    EXPECT_EQ(count_visible("disaster_milestone_item"), 10);
    EXPECT_EQ(count_visible("group_milestone_item"), 10);
}

TEST_F(achievements, the_list_selects_the_next_milestone_and_then_the_one_tapped)
{
    // Level 20 reaches tile 0 and leaves tile 1 locked, which makes tile 1 the next milestone and
    // the one selected on opening.
    live::disaster(0).level = 20;
    toggle_window();
    tap_and_settle(row(0, "m_button"));
    EXPECT_EQ(text("milestones_list_controller/m_title"), "Static Spark's Level Milestones");
    EXPECT_EQ(count_visible("milestones_list_item"), std::ssize(model().m_levels[0]));
    EXPECT_EQ(count_visible("milestones_list_group[0]/milestones_list_item"), 4);
    EXPECT_TRUE(visible(tile(0, "m_icon")));
    EXPECT_TRUE(visible(tile(1, "m_lock_image")));
    EXPECT_TRUE(visible(tile(1, "m_selected")));

    player().tap(tile(2, "m_button"));
    EXPECT_THAT(text("milestones_list_controller/m_message"), StartsWith("Reach level 100 "));
    EXPECT_TRUE(visible(tile(2, "m_selected")));
    // The count proves that the mark moved: tile 1 has to lose it when tile 2 gains it.
    EXPECT_EQ(count_visible("milestones_list_controller/m_selected"), 1);

    tap_and_settle("milestones_list_controller/m_close_button");
    // Must be set before the shared list opens. Rewards up to level 10 then count as paid, which
    // hides the crystals of tile 0 but not those of tile 2.
    live::world().max_reward_level_reached = 10;
    tap_and_settle("m_group_milestone");
    EXPECT_EQ(count_visible("milestones_list_item"), std::ssize(model().m_all_levels_reward));
    EXPECT_FALSE(visible(tile(0, "m_mind_crystal"))) << "paid already";
    EXPECT_TRUE(visible(tile(2, "m_mind_crystal")));
}

TEST_F(achievements, a_shared_milestone_names_its_crystals_only_until_they_are_paid)
{
    std::string const start = "Bring every disaster to level 50 to get ";
    std::string const speed = R"(<color="#0099CCFF">Speed x1.5</color> for all disasters)";
    std::string const crystals
        = R"(<color="#00AAFFFF">2 Power Crystals</color> and <color="#FFAA00FF">5 Mind Crystals</color>)";
    // The last three values are 5 Mind Crystals, 2 Power Crystals and level 50, so the crystals
    // appear in the text in the opposite order.
    auto const describe = [](double multiplier) {
        return get_current_group_milestone_description({logic::multiplier_type::speed, multiplier, 5, 2, 50});
    };

    EXPECT_EQ(describe(1.5), start + speed + " and " + crystals);
    // A multiplier of 1.01 is too small to be named, so the sentence goes straight to the
    // crystals.
    EXPECT_EQ(describe(1.01), start + crystals);
    // A paid level equal to the milestone's own already counts as paid.
    live::world().max_reward_level_reached = 50;
    EXPECT_EQ(describe(1.5), start + speed);
    // With neither a multiplier nor crystals left to name, the whole text is empty and not just
    // its opening words.
    EXPECT_EQ(describe(1), "");
}

TEST_F(achievements, statistics_follow_the_game_but_keep_their_rate_and_notation)
{
    model().m_paused = true;
    // Without managers the rate is zero when the tab opens, which gives a known value to find
    // unchanged later.
    for (auto& record : live::world().disasters)
        record.has_manager = false;
    live::common().num_time_travels = 3;
    live::world().num_time_travels = 5;
    tunables().show_reset_stuck_button_in_menu = false;
    toggle_window();
    tap_and_settle("m_tab_button_statistics");
    EXPECT_EQ(count_visible("statistics_item"), 8);
    EXPECT_EQ(statistic(5), "5");

    live::world().energy = 2e9;
    live::disaster(0).has_manager = true;
    data().system.scientific_notation.set(true);
    player().wait(0.2);
    EXPECT_EQ(statistic(2), "2 billion");
    EXPECT_EQ(statistic(8), "0 atoms / sec");

    // The flag takes effect on reopening, where it adds the ninth line; notation and rate are
    // taken anew at the same time.
    tunables().show_reset_stuck_button_in_menu = true;
    toggle_window();
    EXPECT_FALSE(visible("achievements_controller"));
    toggle_window();
    EXPECT_TRUE(visible("m_milestones")) << "it always opens on the milestones";
    tap_and_settle("m_tab_button_statistics");
    EXPECT_NE(statistic(2), "2 billion");
    EXPECT_NE(statistic(8), "0 atoms / sec");
    EXPECT_EQ(count_visible("statistics_item"), 9);
}

TEST_F(achievements, a_finished_universe_is_reset_from_the_window)
{
    model().m_paused = true;
    // Far beyond the last milestone of each disaster, so no row is left to show.
    set_all_levels(100'000);
    tunables().use_new_world_reset_way = false;
    toggle_window();
    EXPECT_FALSE(visible("m_reset_world_button"));
    toggle_window();

    // The window is closed while the flag changes, and the next opening brings the reset button.
    tunables().use_new_world_reset_way = true;
    toggle_window();
    EXPECT_FALSE(visible("m_group_milestone"));
    EXPECT_FALSE(visible("disaster_milestone_item"));
    EXPECT_TRUE(visible("m_all_reached"));
    EXPECT_THAT(text("m_reset_world_lable"), HasSubstr("get Mind Crystals"));

    tap_and_settle("m_reset_world_button");
    tap_and_settle("m_no_button");
    // Declining must leave the finished universe as it was, so that the same button can be tapped
    // again.
    EXPECT_TRUE(model().is_game_over());
    tap_and_settle("m_reset_world_button");
    tap_and_settle("m_yes_button");
    EXPECT_FALSE(model().is_game_over());
    EXPECT_FALSE(visible("achievements_controller"));
}

} // namespace
} // namespace velmora
