/*
 * Plays the main screen from start-up to the late game: taps run, level and buy disasters, and the
 * rows, sounds, toasts and popups are compared with the model's own prices and levels. Remote
 * settings and the save are put in place first, then the game starts, and after that tests change
 * the live data directly and let frames pass before reading the screen. Most tests use a small
 * early save; the parameterised ones at the end load a late one and run once for each number
 * format. Others cover absence, old saves and damaged install files.
 */
#include "app/application.h"
#include "common/helpers.h"
#include "engine/audio.h"
#include "engine/device.h"
#include "engine/preferences.h"
#include "engine/probe.h"
#include "engine/resources.h"
#include "model/live.h"
#include "model/logic.h"
#include "screens/main/disasters_controller.h"
#include "screens/quiet_game.h"

#include <fmt/format.h>

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using buy_mode = world_save_data::upgrade_type_t;

class main_screen : public game_test {
protected:
    // Starts past the tutorial with one unlocked world. The argument is spliced in after the
    // unlocked worlds, so it must be empty or begin with a comma, as in `, "sessions_count": 74`.
    // Doubled braces are literal ones to fmt.
    void start_with(std::string const& common = "")
    {
        set_remote("show_offer_on_start", "false");
        set_save(fmt::format(R"({{"common": {{"tutorial_step": 5, "unlocked_worlds": [0] {}}}}})", common));
        start();
        // Out of reach, so that no congratulation covers the rows.
        live::world().maximum_atoms_achieved = 1e307;
    }

    // Replaces the balance instead of adding to it, then runs one frame so that the rows can react
    // to the new amount.
    void give_energy(double energy)
    {
        live::world().energy = energy;
        player().step();
    }

    static std::string row(int index, std::string const& field)
    {
        return fmt::format("disaster_item_controller[{}]/{}", index, field);
    }
    // Asks whether the button can be pressed, which is separate from being visible: an
    // unaffordable upgrade stays in view.
    static bool is_lit(std::string const& path) { return engine::button(engine::probe::find(path)).interactable(); }
};

TEST_F(main_screen, a_disaster_is_run_levelled_and_bought_by_taps)
{
    start_with();
    std::vector<std::string> sounds;
    // The handler holds the vector by reference, so the vector is declared first and outlives this
    // connection.
    auto const listening = engine::on_clip_played().connect([&](auto const& clip) { sounds.push_back(clip.path); });

    player().tap(row(0, "m_upgrade_button"));
    player().tap(row(1, "m_notactive_buy_button"));
    player().tap(row(0, "m_run_button"));
    player().tap(row(0, "m_run_button"));
    EXPECT_THAT(sounds, ElementsAre("sounds/refused", "sounds/refused", "sounds/quenvate"))
        << "a refused tap answers with a sound of its own, and a second run while one goes on with none";
    // The run started above pays out 1 within this wait.
    player().wait(1.1);
    EXPECT_EQ(player().text("m_energy_info_button/m_number"), "1");

    // Pays for disaster 1 and one level of disaster 0 exactly, so the extra 0.5 is what must be
    // left after both taps.
    give_energy(model().m_disasters[1].cost + model().get_price_of_levels(0, 1) + 0.5);
    player().tap(row(0, "m_upgrade_button"));
    player().tap(row(1, "m_notactive_buy_button"));
    EXPECT_EQ(player().text(row(0, "m_level")), "2/20");
    EXPECT_EQ(player().text(row(1, "m_level")), "1/20");
    EXPECT_NEAR(live::world().energy, 0.5, 1e-9);
    EXPECT_THAT(sounds, Contains("sounds/activate_disaster"));
}

TEST_F(main_screen, every_buy_mode_buys_the_count_that_it_shows)
{
    start_with();
    struct expectation {
        char const* mode;
        int levels;
    };
    // The order of the entries is that of the mode button, which is tapped once at the end of each
    // pass. A level count of 0 means that the model is asked for it. From level 1 the first three
    // purchases lead to levels 2, 12 and 112.
    for (auto const [mode, levels] : {expectation{"x1", 1}, {"x10", 10}, {"x100", 100}, {"Next", 0}, {"Max", 7}}) {
        SCOPED_TRACE(mode);
        int const before = live::disaster(0).level;
        int const count = levels > 0 ? levels : model().get_next(0, before) - before;
        // The surplus of a thousandth absorbs rounding but is too small for one more level. That
        // keeps "Max" at exactly 7 and leaves the button unlit after the purchase.
        give_energy(model().get_price_of_levels(0, count) * 1.001);
        EXPECT_EQ(player().text("m_upgrade_type_text"), mode);
        EXPECT_EQ(player().text(row(0, "m_upgrade_multiplier")), fmt::format("x{}", count));
        player().tap(row(0, "m_upgrade_button"));
        EXPECT_EQ(live::disaster(0).level, before + count);
        EXPECT_FALSE(is_lit(row(0, "m_upgrade_button")));
        player().tap("m_upgrade_type_button");
    }
    EXPECT_EQ(player().text("m_upgrade_type_text"), "x1");

    // 77 is none of the modes the button goes through; a tap must lead from such a stored value
    // back to x1.
    live::world().upgrade_type = buy_mode(77);
    player().tap("m_upgrade_type_button");
    EXPECT_EQ(live::world().upgrade_type, buy_mode::x1);
}

TEST_F(main_screen, a_count_out_of_reach_falls_back_to_one_level_only_where_that_can_be_bought)
{
    start_with();
    live::world().upgrade_type = buy_mode::x100;
    // This is enough to buy disaster 1 but not a hundred levels of disaster 0, so row 0 keeps its
    // x100 and stays unlit while row 1 can be bought.
    give_energy(model().m_disasters[1].cost);
    EXPECT_EQ(player().text(row(0, "m_upgrade_multiplier")), "x100");
    EXPECT_FALSE(is_lit(row(0, "m_upgrade_button")));
    // The shown price ends in a space, so the expected string has one too.
    EXPECT_EQ(player().text(row(1, "m_buy_price2")), fmt::format("{} ", model().m_disasters[1].cost));
    EXPECT_TRUE(is_lit(row(1, "m_notactive_buy_button")));
    EXPECT_TRUE(player().visible(row(2, "m_locked_filter")));

    live::world().upgrade_type = buy_mode::Max;
    // With no energy "Max" can afford zero levels, yet the row shows x1 and an unlit button, not
    // x0.
    give_energy(0);
    EXPECT_EQ(player().text(row(0, "m_upgrade_multiplier")), "x1");
    EXPECT_FALSE(is_lit(row(0, "m_upgrade_button")));
    EXPECT_TRUE(player().visible(row(0, "m_locked_filter"))) << "a bought row is shaded too";
    give_energy(1e9);
    EXPECT_FALSE(player().visible(row(0, "m_locked_filter")));
}

TEST_F(main_screen, a_row_at_its_last_level_has_a_full_bar_and_nothing_to_buy)
{
    // Both settings must come before start_with, which starts the game.
    set_remote("allow_reaching_max_game_number", "false");
    set_remote("use_new_numbers_format", "false");
    start_with();
    EXPECT_TRUE(player().visible(row(0, "m_upgrade_price"))) << "the old format has prices too";
    live::disaster(0).level = model().get_max_level(0);
    // With a manager the row shows its rate and hides the time.
    live::disaster(0).has_manager = true;
    player().wait(0.1);
    EXPECT_FALSE(player().visible(row(0, "m_upgrade_button")));
    EXPECT_TRUE(player().visible(row(0, "m_max_lable")));
    EXPECT_EQ(engine::probe::find(row(0, "m_level_progress")).get_number("fill"), 1);
    EXPECT_TRUE(player().visible(row(0, "m_in_a_second")));
    EXPECT_FALSE(player().visible(row(0, "m_time")));
}

TEST_F(main_screen, run_all_starts_the_highest_idle_disaster_and_scrolls_to_it)
{
    start_with();
    // Disaster 9 is made active by hand, so it and disaster 0 are the two idle ones counted below.
    live::disaster(9).active = true;
    live::disaster(9).level = 1;
    player().step();
    EXPECT_EQ(player().text("m_run_all_count"), "2");
    player().tap("m_run_all_button");
    EXPECT_TRUE(live::disaster(9).in_progress);
    EXPECT_FALSE(live::disaster(0).in_progress);
    player().wait(1);
    auto const button = engine::probe::find(row(9, "m_run_button"));
    EXPECT_TRUE(button.contains(button.bounds().center()));
    // The first tap left disaster 0 idle. This one starts it, and with nothing left to run the
    // button's object goes away.
    player().tap("m_run_all_button");
    EXPECT_FALSE(player().visible("m_run_all_object"));
}

TEST_F(main_screen, rows_are_seen_only_in_view_and_not_beneath_an_opaque_window)
{
    start_with();
    // The rows look at what can be seen a few times a second.
    player().wait(0.5);
    // Reads the flag that the row itself keeps about being seen, not the player's view of it.
    auto const seen = [](int index) {
        return engine::probe::find(fmt::format("disaster_item_controller[{}]", index)).get_bool("seen");
    };
    EXPECT_TRUE(seen(0));
    EXPECT_FALSE(seen(9)) << "below the list's view";

    player().tap("m_upgrades_button/m_button");
    player().wait(1);
    EXPECT_FALSE(seen(0) || seen(1));
    player().tap("upgrades_controller/m_close_button");
    player().wait(1);
    EXPECT_TRUE(seen(0) && seen(1));

    player().tap("m_shop_button");
    player().wait(1);
    EXPECT_FALSE(seen(1)) << "wholly beneath the popup's panel";
}

TEST_F(main_screen, what_a_standing_window_hides_is_not_drawn_and_is_current_once_it_leaves)
{
    start_with();
    // The handle is found once and asked again in each phase, since the list stays in place while
    // it is not drawn.
    auto const list = engine::probe::find("m_disaster_list");
    auto const energy = "m_header/m_new_numbers_format_holder/m_number";
    std::string const poor = player().text(energy);

    player().tap("m_upgrades_button/m_button");
    EXPECT_TRUE(list.is_drawn()) << "while the window comes in";
    player().wait(1);
    EXPECT_FALSE(list.is_drawn());
    EXPECT_FALSE(engine::probe::find(row(0, "m_upgrade_button")).is_drawn());
    EXPECT_TRUE(engine::probe::find("m_header/m_menu_button").is_drawn()) << "above the window's panel";

    // The balance changes while the list and the button are not drawn, so they have to catch up by
    // the moment they are uncovered.
    give_energy(1e9);
    player().tap("upgrades_controller/m_close_button");
    // No wait comes between the closing tap and these checks: the list must be drawn, and current,
    // from the start of the window's leaving.
    EXPECT_TRUE(list.is_drawn());
    std::string const rich = player().text(energy);
    EXPECT_NE(rich, poor);
    EXPECT_TRUE(is_lit(row(0, "m_upgrade_button"))) << "in the first frame of the window's leaving";
    player().wait(1);
    // The same text a second later shows that the first one was already final.
    EXPECT_EQ(player().text(energy), rich);

    // A window put away without its animation takes its cover along.
    player().tap("m_upgrades_button/m_button");
    player().wait(1);
    // Switching the window off directly skips the close button and its animation, and one frame
    // must be enough to bring the list back.
    engine::probe::find("upgrades_controller").set_active(false);
    player().step();
    EXPECT_TRUE(list.is_drawn());
}

TEST_F(main_screen, a_milestone_shows_a_toast_until_it_is_pressed_or_five_seconds_pass)
{
    start_with();
    // In this mode one purchase goes right up to the next milestone, so a single tap raises the
    // toast.
    live::world().upgrade_type = buy_mode::Next;
    give_energy(1e9);
    player().tap(row(0, "m_upgrade_button"));
    EXPECT_THAT(player().text("m_energy_level_notification/m_message"), HasSubstr("speed increased in x2 times"));
    player().wait(5.1);
    EXPECT_FALSE(player().visible("m_energy_level_notification/m_holder"));
    player().tap(row(0, "m_upgrade_button"));
    // The tap comes about half a second after the purchase, far short of the five seconds, so it
    // is the press that removes this toast.
    play("wait 0.5\ntap m_energy_level_notification/m_holder");
    EXPECT_FALSE(player().visible("m_energy_level_notification/m_holder"));
}

TEST_F(main_screen, an_absence_survives_a_return_without_a_connection_and_is_credited_once)
{
    start_with();
    // The manager keeps disaster 0 earning while the player is away.
    live::disaster(0).has_manager = live::disaster(0).in_progress = true;
    play("network off\naway 3600\nawait wait_internet_connection\naway 60\nnetwork on\nwait 2");
    // At about 1 energy a second the two absences give 3600 + 60 = 3660. The tolerance of 5 covers
    // the seconds spent playing; crediting the first absence twice would give about 7260.
    EXPECT_NEAR(live::world().energy, 3660, 5);
}

TEST_F(main_screen, old_records_are_repaired_and_missing_ones_added)
{
    // The save has a single disaster record, with a level but neither a coefficient nor a highest
    // level. The first must come from the model and the second from the level, 7. Row 9 has no
    // record here, so its buy button shows that one was added.
    set_save(R"({"common": {"tutorial_step": 5}, "worlds": {"worlds": [
        {"permanent_multipliers": 1, "disasters": [{"level": 7, "active": true, "duration": 1}]}]}})");
    start();
    EXPECT_EQ(live::world().permanent_multipliers, 0);
    EXPECT_EQ(live::disaster(0).coefficient, model().m_disasters[0].coefficient);
    EXPECT_EQ(live::disaster(0).max_level_reached, 7);
    EXPECT_TRUE(player().visible(row(9, "m_notactive_buy_button")));
    EXPECT_GT(live::common().first_open_time, 0);
}

TEST_F(main_screen, a_damaged_install_file_is_explained_naming_it_and_the_save_is_left_alone)
{
    struct damage {
        char const* file;
        char const* content;
        bool before_start_up; // Else it changes once the start-up has read the install.
    };
    // The flag decides when the file is swapped. With false, the game first comes as far as the
    // accept button, the content changes, and the tap then leads to the reading that fails. With
    // true, the start-up itself meets the damage.
    for (auto const& [file, content, before_start_up] : {
             damage{"worlds/0/disasters/data.csv", "coefficient,cost\nnonsense,1\n", false},
             damage{"worlds/world_0.json", "{\"disaster_sprites\": [", false},
             damage{"worlds/world_0.json", "not JSON", true},
             damage{"worlds/world_2.json", "{\"villain_sprites\": 5}", true},
             damage{"settings.json", "{\"app_version\":", true},
             damage{"local_store.json", "[", true},
             damage{"worlds/color_presets.json", "", true},
             // The explanation itself is in the text table, and must still be read when that table is what is damaged.
             damage{"localization/data.csv", "\x01broken", true},
             damage{"worlds/1/localization.csv", "id;english\nKEY;text\n", true},
         }) {
        SCOPED_TRACE(file);
        set_save(R"({"common": {"tutorial_step": 5, "crystals": 5}})");
        launch();
        if (!before_start_up)
            play("await m_accept_button");
        engine::resources::substitute(file, content);
        if (!before_start_up)
            play("tap m_accept_button");
        // The player is also away for 100 seconds while the explanation stands, and the message
        // must still name the file afterwards.
        play("await broken_universe\naway 100\nwait 1");
        EXPECT_THAT(player().text("broken_universe/m_message"), HasSubstr(file));
        restart();
        EXPECT_EQ(live::common().crystals, 5);
        // A count of 1 after the restart means that the launch that failed stored no session of
        // its own.
        EXPECT_EQ(live::common().sessions_count, 1);
        // Ends the game so that the next entry launches from its own save.
        quit();
    }
}

TEST_F(main_screen, the_rating_is_asked_for_in_three_sessions_only)
{
    set_remote("show_offer_on_start_every_session", "0");
    // The start counts as one more session, so 74 in the save becomes 75, the number in the
    // event's name.
    start_with(R"(, "sessions_count": 74)");
    player().await("rate_app_controller");
    EXPECT_THAT(player().events(), Contains("rate_app_shown_75"));
    EXPECT_FALSE(live::common().show_rate_app);
    player().step();
    EXPECT_FALSE(disasters_controller::instance->is_main_screen_only());
    // This is session 76, and the flag cleared by the first showing is stored, so no window may
    // come.
    restart();
    player().wait(2);
    EXPECT_FALSE(player().visible("rate_app_controller"));
}

// The late game, whose magnitudes have the longest names, in either number format.
class late_rows : public quiet_game, public testing::WithParamInterface<bool> {
protected:
    // The format is chosen before the save is loaded, because start_from also starts the game.
    void SetUp() override
    {
        set_remote("use_new_numbers_format", GetParam() ? "true" : "false");
        start_from("late");
    }
    static std::string row(std::string const& field) { return "disaster_item_controller[0]/" + field; }
};

TEST_P(late_rows, the_yield_and_the_price_are_shown_in_the_chosen_number_format)
{
    bool const new_format = GetParam();
    // The rate is shown for a managed disaster with a small duration, so the test stops here if
    // the late save no longer has one.
    ASSERT_TRUE(live::disaster(0).has_manager && model().is_small_duration(0));
    double const yield = live::disaster(0).production_in_sec;
    // The row has separate fields for each format, and the one not chosen must be hidden.
    EXPECT_EQ(player().visible(row("m_upgrade_price2")), new_format);
    EXPECT_EQ(player().visible(row("m_upgrade_price")), !new_format);
    EXPECT_EQ(player().visible(row("m_production_full_long")), new_format);
    EXPECT_EQ(player().visible(row("m_in_a_second")), !new_format);
    if (new_format) {
        auto const [number, name] = helpers::get_number_and_name(yield, false);
        EXPECT_EQ(
            engine::text(engine::probe::find(row("m_production_full_long"))).get(), number + " " + name + " / sec")
            << "the layout keeps the unit together";
    } else {
        auto const split = helpers::get_number_and_power_of_10(yield);
        EXPECT_EQ(player().text(row("m_production")), split.number_str_with_10);
        EXPECT_EQ(player().text(row("m_production_power")), split.power_str);
        EXPECT_EQ(player().text(row("m_in_a_second")), "/ sec");
    }

    // A row that runs in cycles shows the yield of one, and no rate.
    live::disaster(0).has_manager = false;
    // One frame is enough for the row to change from its rate to the yield of a cycle once the
    // manager is gone.
    player().step();
    EXPECT_EQ(player().visible(row("m_production_long2")), new_format);
    EXPECT_EQ(player().visible(row("m_production")), !new_format);
    EXPECT_FALSE(player().visible(row("m_in_a_second")));
}

// Bool() runs the test with false and true, and the lambda ends their names in "old" and "new".
INSTANTIATE_TEST_SUITE_P(number_formats, late_rows, testing::Bool(),
    [](testing::TestParamInfo<bool> const& format) { return format.param ? "new" : "old"; });

} // namespace
} // namespace velmora
