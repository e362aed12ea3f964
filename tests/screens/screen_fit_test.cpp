#include "quiet_game.h"

#include "account/choose_cloud_save_data_source_controller.h"
#include "common/localization.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "screens/main/game_over_controller.h"
#include "screens/meta/reward_receive_controller.h"
#include "ui/screen_directory.h"
#include "ui/yes_no_dialog.h"

#include <array>
#include <fmt/format.h>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>

namespace velmora {
namespace {

using testing::IsEmpty;

// The smallest window of a phone held upright, the shape that the layouts are drawn for, and a desktop's.
constexpr std::array window_sizes{std::pair(360, 640), std::pair(450, 900), std::pair(1280, 800)};

// One finding a line, so that a long list still reads.
std::string lines(std::vector<std::string> const& findings)
{
    std::string joined;
    for (auto const& each : findings)
        joined += each + '\n';
    return joined;
}

// The tabs that a window does not open on, each looked at as well.
constexpr std::pair<std::string_view, char const*> later_tabs[] = {
    {"managers_controller", "m_tab_button_dark_energy_villains"},
    {"upgrades_controller", "m_tab_button_dark_energy"},
    {"upgrades_controller", "m_tab_button_crystals"},
    {"achievements_controller", "m_tab_button_statistics"},
};

// Which save, whether numbers are shown in scientific notation, and the window's size.
using screen_fit_case = std::tuple<std::string, bool, std::pair<int, int>>;

void expect_nothing_covered(std::string const& where)
{
    auto const covered = engine::probe::covered_parts();
    EXPECT_TRUE(covered.empty()) << where << ", covered:\n" << lines(covered);
}

// Every text fits its box, lies clear of everything else, and is drawn large enough to read.
void expect_readable(std::string const& where)
{
    EXPECT_THAT(engine::probe::overflowing_texts(), IsEmpty()) << where;
    auto const broken = engine::probe::broken_words();
    EXPECT_TRUE(broken.empty()) << where << ", a word broken inside:\n" << lines(broken);
    auto const cut = engine::probe::cut_lines();
    EXPECT_TRUE(cut.empty()) << where << ", lines cut by their box:\n" << lines(cut);
    expect_nothing_covered(where);
    auto const small = engine::probe::texts_smaller_than(engine::smallest_text_pixels);
    EXPECT_TRUE(small.empty()) << where << ", too small:\n" << lines(small);
}

// The tiles of each row line up: their titles, their texts and their buttons.
void expect_tile_rows_aligned(std::string const& where)
{
    constexpr double tolerance = 0.5;
    for (int row = 0; engine::probe::find(fmt::format("new_shop_group[{}]", row)); ++row) {
        for (auto const* part : {"m_amount_text", "m_desc_text", "m_buy_button"}) {
            auto const first = engine::probe::find(fmt::format("new_shop_group[{}]/{}[0]", row, part));
            for (int tile = 1;; ++tile) {
                auto const next = engine::probe::find(fmt::format("new_shop_group[{}]/{}[{}]", row, part, tile));
                if (!next)
                    break;
                EXPECT_NEAR(next.bounds().y, first.bounds().y, tolerance)
                    << where << ", row " << row << ", tile " << tile << ": " << part;
            }
        }
    }
}

// The longest numbers of the game fit wherever they are shown: in a new game, near the largest amounts, in each
// universe and in both notations, on the main screen and in every window that its bars open.
class screen_fit : public quiet_game, public testing::WithParamInterface<screen_fit_case> {
protected:
    void expect_all_texts_fit(std::string const& where)
    {
        player().wait(0.5);
        expect_readable(where);
        expect_tile_rows_aligned(where);
    }
};

TEST_P(screen_fit, no_text_outgrows_its_box)
{
    auto const& [save, scientific, size] = GetParam();
    options.game.engine.width = size.first;
    options.game.engine.height = size.second;
    // Every section that a window can have.
    for (auto const* feature : {"show_accelerators_in_shop", "show_ad_watch_energy_boost_in_shop",
             "use_free_gift_time_warp", "use_disaster_boosts"})
        set_remote(feature, "true");
    set_remote("free_gift_time_warp_session", "0");
    if (save.empty()) {
        set_remote("show_offer_on_start", "false");
        set_save(R"({"common": {"tutorial_step": 5}})");
        start();
    } else {
        start_from(save);
    }
    live::document().system.scientific_notation.set(scientific);
    expect_all_texts_fit("main screen");

    // The crystals button opens the shop, as the shop button does.
    for (auto const& [button, window] : std::span(main_screen_windows).subspan(1)) {
        press(button);
        expect_all_texts_fit(window);
        for (auto const& [tabbed, tab] : later_tabs) {
            if (tabbed != window)
                continue;
            press(tab);
            expect_all_texts_fit(fmt::format("{}, {}", window, tab));
        }
        press(std::string(window) + "/m_close_button");
    }
}

// The boost key takes room from a row; the longest yield per second must still read on two lines beside it, in both
// notations, and on three in the narrow row of the smallest window, broken only between words and clear of its bar.
TEST_F(quiet_game, the_longest_yield_reads_beside_the_boost_key_in_every_window)
{
    set_remote("use_disaster_boosts", "true");
    set_remote("developer_build", "true");
    for (auto const& [width, height] : window_sizes) {
        auto const size = fmt::format("{}x{}", width, height);
        use_window(width, height);
        start_from("finished_0");
        // Yields are worked out on every frame: the developers' multiplier brings the first to the longest amount.
        constexpr double longest_yield = 999.999e165;
        live::document().system.cheats.multiplier = longest_yield / live::disaster(0).production_in_sec;
        int const most_lines = width < 450 ? 3 : 2;
        for (bool const scientific : {false, true}) {
            live::document().system.scientific_notation.set(scientific);
            player().wait(0.5);
            auto const where = fmt::format("{}, scientific: {}", size, scientific);
            auto const yield = engine::probe::find("disaster_item_controller[0]/m_production_full_long");
            EXPECT_THAT(player().text("disaster_item_controller[0]/m_production_full_long"),
                testing::HasSubstr(scientific ? "E165" : "quattuorquinquagintillion"));
            EXPECT_LE(yield.get_number("lineCount"), most_lines) << where;
            EXPECT_THAT(engine::probe::overflowing_texts(), IsEmpty()) << where;
            EXPECT_THAT(engine::probe::broken_words(), IsEmpty()) << where;
            EXPECT_THAT(engine::probe::cut_lines(), IsEmpty()) << where;
        }
        quit();
    }
}

// What comes up only on the way through a story: the note after a boost ad over the boost's window, the badges in
// the menus, and the guide's hand on the second disaster.
TEST_F(quiet_game, nothing_covers_anything_in_windows_that_follow_a_story)
{
    set_remote("use_connect_account", "true");
    set_remote("show_offer_on_start", "false");
    for (auto const& [width, height] : window_sizes) {
        auto const size = fmt::format(" at {}x{}", width, height);
        use_window(width, height);
        set_save(R"({"common": {"tutorial_step": 5, "sessions_count": 5}})");
        start();
        press("m_profit_boost_button");
        press("m_show_ad_button");
        player().await("common_congrats");
        player().wait(0.5);
        expect_readable("after a boost ad" + size);
        press("common_congrats");
        press("m_close_button");

        press("m_menu_button");
        player().wait(0.5);
        expect_readable("menu" + size);
        press("m_settings_button");
        player().wait(0.5);
        expect_readable("settings" + size);
        press("m_rate");
        player().wait(0.5);
        EXPECT_TRUE(player().visible("unopened_address_controller"));
        expect_readable("a link that nothing opens" + size);
        quit();
    }
}

// The popups that any screen may bring up, with the largest amounts they show. A tall one may not shrink its texts
// out of reading where a small window leaves the stage little height.
TEST_F(quiet_game, the_common_popups_stay_readable_in_every_window)
{
    using download_result = cloud_save_service_interface::download_result;
    std::pair<char const*, std::function<void()>> const popups[] = {
        {"reward", [] { routine_runner::execute(hub().m_reward_receive_controller->show_and_wait({1500, 1}, false)); }},
        {"offline earnings", [this] { play("wait 6\naway 30000\nawait after_offline_controller"); }},
        {"level toast", [] { static_cast<screen_hooks&>(hub()).show_level_toast("Static Spark: speed x2"); }},
        {"game over", [] { routine_runner::execute(hub().m_game_over_controller->show_and_wait()); }},
        {"damaged cloud copy",
            [] {
                routine_runner::execute(screen_directory::instance->m_yes_no_dialog->show_and_wait(
                    localization::localize("CLOUD_COPY_DAMAGED"), [](auto) {}));
            }},
        {"cloud copy choice",
            [] {
                download_result cloud{.meta_data = {.player_name = "Player",
                                          .mind_crystals = 999999,
                                          .power_crystals = 999999,
                                          .reality_crystals = 999999,
                                          .worlds_count = 3},
                    .json_save_data = "{}",
                    .device_id = "another phone"};
                routine_runner::execute(
                    screen_directory::instance->m_choose_cloud_save_data_source_controller->show_and_wait(
                        std::move(cloud), [](bool) {}));
            }},
    };
    set_remote("sessions_for_ad_after_offline", "0");
    for (auto const& [width, height] : window_sizes) {
        options.game.engine.width = width;
        options.game.engine.height = height;
        for (auto const& [name, show] : popups) {
            options.game.engine.profile = fmt::format("{}/{}x{}/{}", folder.path(), width, height, name);
            start_from("late");
            show();
            player().wait(1);
            expect_readable(fmt::format("{} at {}x{}", name, width, height));
            quit();
        }
    }
}

// A wide window shows the universe's sky beside the stage; a popup's shade dims it as much as the stage beneath.
TEST_F(quiet_game, a_popups_shade_covers_the_whole_of_a_wide_window)
{
    constexpr int width = 1280;
    options.game.engine.width = width;
    options.game.engine.height = 800;
    start_from("late");
    auto const sides = engine::surround_root().find("m_side_shade");
    ASSERT_TRUE(sides);
    EXPECT_EQ(sides.get_number("opacity"), 0) << "with no window open";
    EXPECT_GE(sides.bounds().width, width) << "a stage of the window's height is drawn at its own size";

    routine_runner::execute(hub().m_reward_receive_controller->show_and_wait({1500, 1}, false));
    player().wait(1);
    auto const shade = engine::probe::find("reward_receive_controller/m_background/shade");
    ASSERT_TRUE(shade);
    EXPECT_GT(shade.get_number("opacity"), 0.5);
    EXPECT_NEAR(sides.get_number("opacity"), shade.get_number("opacity"), 0.01);
}

// Without villains the run-all button shows, and no row's price may lie under it, at the top or at the end.
TEST_F(quiet_game, the_run_all_button_hides_no_row)
{
    start_from("early");
    for (auto& disaster : live::world().disasters)
        disaster.has_manager = false;
    player().await("m_run_all_button");
    player().wait(0.5);
    expect_nothing_covered("rows at the top");
    engine::scroll_view const list = engine::probe::find("m_scroll_to_selected");
    list.set_offset(list.maximum_offset());
    player().wait(0.5);
    expect_nothing_covered("rows at the end");
}

TEST_F(quiet_game, the_guides_hand_leaves_the_second_disasters_key_readable)
{
    for (auto const& [width, height] : window_sizes) {
        use_window(width, height);
        start();
        live::common().tutorial_step = 2;
        live::world().energy = 100;
        restart();
        player().await("hand");
        player().wait(1);
        auto const covered = engine::probe::covered_parts(engine::probe::find("disaster_item_controller[1]"));
        EXPECT_TRUE(covered.empty()) << width << "x" << height << ":\n" << lines(covered);
        quit();
    }
}

// The first row of a late game counts four digits over four, which a narrow window draws in a larger text.
TEST_F(quiet_game, a_count_of_four_digits_over_four_keeps_clear_of_the_ends_of_its_pill)
{
    constexpr double least_margin = 6;
    for (auto const& [width, height] : window_sizes) {
        auto const size = fmt::format("{}x{}", width, height);
        use_window(width, height);
        start_from("late");
        auto const level = engine::probe::find("disaster_item_controller[0]/m_level");
        ASSERT_EQ(player().text("disaster_item_controller[0]/m_level"), "8118/8125");
        double const room
            = engine::probe::find("disaster_item_controller[0]/m_level_progress_back").get_number("width");
        EXPECT_LE(level.get_number("contentWidth") + 2 * least_margin, room) << size;
        quit();
    }
}

// The names of the bottom tabs each keep to one line inside their tab, a little apart from their neighbours, with
// room below them: a narrow window gives a tab fewer units than "Time Travel" takes.
TEST_F(quiet_game, each_tab_name_keeps_to_one_line_apart_from_the_next)
{
    constexpr double least_gap = 8;
    auto const tabs = std::span(main_screen_windows).last(6);
    for (auto const& [width, height] : window_sizes) {
        auto const size = fmt::format("{}x{}", width, height);
        use_window(width, height);
        start_from("late");
        double right_of_last = -least_gap;
        for (auto const& [button, window] : tabs) {
            auto const name = engine::probe::find(std::string(button) + "/m_name");
            auto const tab = engine::probe::find(std::string(button) + "/m_button").bounds();
            auto const box = name.bounds();
            double const inked = name.get_number("contentWidth");
            double const left = box.x + (box.width - inked) / 2;
            EXPECT_EQ(name.get_number("lineCount"), 1) << size << " " << button;
            EXPECT_GE(left - right_of_last, least_gap) << size << " " << button;
            EXPECT_LE(box.y + name.get_number("contentHeight"), tab.y + tab.height - 2) << size << " " << button;
            right_of_last = left + inked;
        }
        quit();
    }
}

std::string name_of(testing::TestParamInfo<screen_fit_case> const& info)
{
    auto const& [save, scientific, size] = info.param;
    return fmt::format(
        "{}_{}_{}x{}", save.empty() ? "new" : save, scientific ? "scientific" : "named", size.first, size.second);
}

INSTANTIATE_TEST_SUITE_P(each, screen_fit,
    testing::Combine(
        testing::Values("", "early", "mid_0", "mid_1", "mid_2", "late", "finished_0", "finished_1", "finished_2"),
        testing::Bool(), testing::ValuesIn(window_sizes)),
    name_of);

} // namespace
} // namespace velmora
