/*
 * Opens the menu, the settings and the developer panel by taps, and checks both what is shown and
 * what has reached the stored save. The constructor prepares a save past the tutorial, and each
 * test or SetUp adds its remote settings before it starts the game. Sounds, pulses and opened
 * addresses are caught by listeners on the engine. Stored values are read back as JSON, so a
 * change that lives in memory alone does not pass for a saved one.
 */
#include "engine/audio.h"
#include "engine/device.h"
#include "engine/preferences.h"
#include "engine/probe.h"
#include "model/live.h"
#include "model/logic.h"
#include "services/settings.h"
#include "support/game_test.h"
#include "ui/sounder2.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class menu : public game_test {
protected:
    // Prepares the save but does not start the game, which leaves tests free to set more remote
    // values first.
    menu()
    {
        set_remote("show_offer_on_start", "false");
        set_save(R"({"common": {"tutorial_step": 5}})");
    }

    bool shows(std::string const& path) { return player().visible(path); }
    // The pause gives windows time to come or go before the next tap.
    void tap(std::string const& path) { play("tap " + path + "\nwait 0.7"); }

    // Goes through the menu each time, so the main screen must be free when it is called.
    void choose(std::string const& row)
    {
        tap("m_menu_button");
        tap("menu_controller/" + row);
    }

    // What a launch would find if the game were killed now.
    static nlohmann::json stored(std::string const& pointer)
    {
        // at() throws when the path is absent, so a value that was not stored fails the test and
        // does not read as null.
        return nlohmann::json::parse(engine::preferences::get(save_data::key_name))
            .at(nlohmann::json::json_pointer(pointer));
    }
};

TEST_F(menu, every_row_opens_its_window_and_every_window_closes_again)
{
    // The row for a stuck game is hidden without this setting, as the next test shows.
    set_remote("show_reset_stuck_button_in_menu", "true");
    start();
    std::pair<char const*, std::string> const rows[] = {
        {"m_managers_button", "managers_controller"},
        {"m_upgrades_button", "upgrades_controller"},
        {"m_time_button", "dark_energy_controller"},
        {"m_worlds_button", "worlds_controller"},
        {"m_energy_levels_button", "achievements_controller"},
        {"m_shop_button", "shop_controller"},
        {"m_disasters_button", "disasters_info_controller"},
        {"m_energy_button", "energy_info_controller"},
        {"m_equivalent_button", "equivalent_controller"},
        {"m_about_music_button", "about_music_controller"},
        {"m_settings_button", "settings_controller"},
        {"m_reset_if_stuck_button", "stuck_controller"},
    };
    for (auto const& [row, window] : rows) {
        choose(row);
        ASSERT_TRUE(shows(window)) << window;
        // Choosing a row must also close the menu, or it would remain beneath the window.
        EXPECT_FALSE(shows("menu_controller")) << window;
        tap(window + "/m_close_button");
        ASSERT_FALSE(shows(window)) << window;
    }
}

TEST_F(menu, rows_are_offered_only_where_they_apply)
{
    set_remote("show_about_music_dialog", "false");
    set_remote("use_new_world_reset_way", "false");
    start();
    tap("m_menu_button");
    for (auto const* row : {"m_about_music_button", "m_reset_if_stuck_button", "m_game_over_reset_button",
             "m_boost_button", "m_log_button", "m_log_button2", "m_world_button_1", "m_test_button"})
        EXPECT_FALSE(shows(std::string("menu_controller/") + row)) << row;
    tap("menu_controller/m_close_button");

    // The flag alone brings the reset row into the menu when it is next opened. Answering no must
    // leave the flag as it was.
    live::world().is_game_over = true;
    choose("m_game_over_reset_button");
    EXPECT_TRUE(shows("yes_no_dialog"));
    tap("m_no_button");
    EXPECT_FALSE(shows("yes_no_dialog"));
    EXPECT_TRUE(live::world().is_game_over);
}

TEST_F(menu, a_universe_row_leads_only_to_an_unlocked_universe)
{
    start();
    tap("m_menu_button");
    // The universe rows are hidden in the menu, so the holder of this one is switched on by hand
    // to make it tappable.
    engine::probe::find("menu_controller").child("m_world_button_1").parent().set_active(true);

    play("tap m_world_button_1\nwait 3\nexpect state /common/world_index = 0");
    // The menu is still open after the refused tap, so the same row is tapped again once universe
    // 1 is unlocked.
    live::common().unlocked_worlds.push_back(1);
    play("tap m_world_button_1\nwait 3\nexpect state /common/world_index = 1");
}

using settings = menu;

TEST_F(settings, each_switch_is_stored_at_once_and_survives_a_relaunch)
{
    // Each name comes with its value after one tap. The first four begin switched on, scientific
    // notation begins off.
    std::pair<std::string, bool> const flipped[] = {{"sounds", false}, {"music", false}, {"vibrations", false},
        {"notifications", false}, {"scientific_notation", true}};
    start();
    // At this level the price reaches millions, so a change of notation is visible in its text.
    live::disaster(0).level = 200;
    int sounds = 0;
    auto const listening = engine::on_clip_played().connect([&](auto const&) { ++sounds; });
    int pulses = 0;
    auto const feeling = engine::device::on_vibrated().connect([&](auto) { ++pulses; });
    choose("m_settings_button");
    EXPECT_THAT(player().text("m_upgrade_price2"), HasSubstr("million"));
    // Sounds heard up to here prove that the listener works, which gives the later count of zero
    // its meaning.
    EXPECT_GT(sounds, 0);
    EXPECT_EQ(sounder2::instance().volume_of(engine::audio_clip{"worlds/0/music"}), 1);
    for (auto const& [name, value] : flipped) {
        tap("settings_controller/m_" + name);
        EXPECT_EQ(stored("/system/" + name + "/data"), value) << name;
    }
    EXPECT_THAT(player().text("m_upgrade_price2"), Not(HasSubstr("million")));

    // Each takes effect before the window is closed: no click, no music, no pulse and no reminder.
    sounds = 0;
    // Reminders are compared with this count, as some may have been logged already.
    int const reminders = times_logged("PUSHED");
    EXPECT_EQ(sounder2::instance().volume_of(engine::audio_clip{"worlds/0/music"}), 0);
    tap("settings_controller/m_close_button");
    // A run and an absence of a minute give sounds, pulses and reminders their occasion. The pulse
    // count has run since the start of the test, so the taps before the switch must not have added
    // to it either.
    play("tap disaster_item_controller[0]/m_run_button\naway 60");
    EXPECT_EQ(sounds, 0);
    EXPECT_EQ(pulses, 0);
    EXPECT_EQ(times_logged("PUSHED"), reminders);

    restart();
    choose("m_settings_button");
    for (auto const& [name, value] : flipped)
        EXPECT_EQ(shows("settings_controller/m_" + name + "/m_enabled_object"), value) << name;
}

TEST_F(settings, by_default_they_offer_the_links_and_the_id_but_no_developer_panel)
{
    start();
    // Addresses count as opened from here on, so the window that offers them for copying must stay
    // away.
    engine::device::set_opens_urls_off_screen(true);
    std::vector<std::string> opened;
    auto const listener = engine::device::on_url_opened().connect([&](auto const& url) { opened.push_back(url); });
    choose("m_settings_button");
    for (auto const* row : {"m_cheats", "m_reset", "m_connect_account", "m_discord_server", "m_achievements",
             "m_google_play_games", "m_copied"})
        EXPECT_FALSE(shows(std::string("settings_controller/") + row)) << row;

    play("tap m_rate\ntap m_support\ntap m_copy_id\nexpect visible m_copied = true");
    // The matcher also checks the order: the rating link first, then the mail to support.
    EXPECT_THAT(opened, ElementsAre(StartsWith("market:"), StartsWith("mailto:")));
    EXPECT_FALSE(shows("unopened_address_controller"));
    EXPECT_NE(engine::device::clipboard(), "");
    EXPECT_EQ(engine::device::clipboard(), player().text("m_user_id"));
}

// Nothing opens an address off screen, as on a machine without a browser or mail program.
TEST_F(settings, a_link_that_nothing_opens_is_shown_to_copy)
{
    start();
    choose("m_settings_button");
    // The rating address is built from the package id in the settings, so the test holds for
    // whichever id is configured.
    auto const market = "market://details?id=" + services::settings().package_id;
    for (auto const& [row, address] : {std::pair{"m_rate", market}, {"m_support", live::tunables().support_email}}) {
        tap(std::string("settings_controller/") + row);
        ASSERT_TRUE(shows("unopened_address_controller")) << row;
        EXPECT_EQ(player().text("unopened_address_controller/m_address"), address);
        // On the second pass this also shows that the mark from the first copy has been cleared.
        EXPECT_FALSE(shows("unopened_address_controller/m_copied"));
        tap("unopened_address_controller/m_copy_address");
        EXPECT_TRUE(shows("unopened_address_controller/m_copied"));
        EXPECT_EQ(engine::device::clipboard(), address);
        tap("unopened_address_controller/m_ok_button");
        EXPECT_FALSE(shows("unopened_address_controller"));
        EXPECT_TRUE(shows("settings_controller")) << "the settings stay open beneath it";
    }
}

TEST_F(settings, the_community_row_comes_after_enough_launches)
{
    set_remote("use_discord", "true");
    start();
    // These counts lie on either side of the limit: 15 launches hide the row and 16 show it. The
    // settings are reopened in each pass, so the row is judged afresh.
    for (int const launches : {15, 16}) {
        live::common().sessions_count = launches;
        choose("m_settings_button");
        EXPECT_EQ(shows("m_discord_server"), launches == 16);
        tap("settings_controller/m_close_button");
    }
}

TEST_F(settings, the_reset_row_closes_them_and_resets_only_after_a_yes)
{
    set_remote("show_reset_button", "true");
    start();
    live::world().energy = 40;
    // The order matters: no must leave the 40 untouched, so that yes still has something to reset
    // to 0.
    for (auto const& [answer, energy] : {std::pair{"m_no_button", 40}, {"m_yes_button", 0}}) {
        choose("m_settings_button");
        tap("settings_controller/m_reset");
        EXPECT_FALSE(shows("settings_controller"));
        tap(answer);
        EXPECT_EQ(live::world().energy, energy);
    }
}

// Starts each test inside the developer panel, which the remote setting makes available in the
// settings window. That setting has to come before the start.
class developer_panel : public menu {
protected:
    void SetUp() override
    {
        set_remote("developer_build", "true");
        start();
        choose("m_settings_button");
        tap("m_cheats");
    }

    // Looks through the rows from index 0 and taps the first whose text begins with the label, so
    // a row must match. Comparing beginnings lets "Block ads" find a row whose text goes on to
    // tell its current state.
    void press(std::string const& label)
    {
        int index = 0;
        auto const row = [&] { return fmt::format("m_button_item_template[{}]", index); };
        while (!player().text(row()).starts_with(label))
            ++index;
        tap(row());
    }

    // Opens the input field of a row, types and presses the given button: the default confirms,
    // while "m_close_button" leaves without applying the text.
    void answer(std::string const& label, std::string const& text, std::string const& button = "m_done")
    {
        press(label);
        player().type("m_input_field", text);
        tap("cheats_input_field_controller/" + button);
    }
};

TEST_F(developer_panel, rows_change_the_stored_document_and_their_labels_follow)
{
    for (auto const* label : {"Increase X10", "Increase X10", "Decrease X10", "Block ads"})
        press(label);

    // From 1, two increases and one decrease give 1 × 10 × 10 / 10 = 10.
    EXPECT_EQ(stored("/system/cheats/multiplier"), 10);
    EXPECT_EQ(stored("/system/cheats/blocked_ads"), true);
    EXPECT_THAT(player().text("cheats_controller"), HasSubstr("Global profit multiplier: 10"));
    EXPECT_THAT(player().text("cheats_controller"), HasSubstr("Block ads availability (now is True)"));

    press("Ad mediation");
    play("expect text ad_debugger/m_interstitial = No\ntap ad_debugger/m_cancel_button");
    EXPECT_FALSE(shows("ad_debugger"));
}

TEST_F(developer_panel, only_a_confirmed_whole_number_is_added)
{
    for (auto const* text : {"abc", "1.5", "99999999999", "+-2", " +3 "})
        answer("Add Energy", text);
    answer("Add Energy", "5", "m_close_button");

    // The number typed for energy is a power of ten. Of all the texts just " +3 " counts, with its
    // spaces and sign, and adds 10^3 = 1000; the 5 would have added 100000 had it been confirmed.
    EXPECT_EQ(live::world().energy, 1000);
    // Here the number is added as it stands, not as a power of ten.
    answer("Add Mind", "12");
    EXPECT_EQ(stored("/common/crystals"), 12);
    press("Reset all currencies");
    EXPECT_EQ(stored("/common/crystals"), 0);
}

TEST_F(developer_panel, amounts_stay_finite)
{
    // 1e305 times 10^10 would be 1e315, and the 10^400 asked for below is larger still. Both
    // exceed what a double can hold, about 1.8e308, so multiplier and energy must stop at 1e307
    // and not become infinite.
    live::document().system.cheats.multiplier = 1e305;
    press("Increase X(10^10)");
    answer("Add Energy", "400");

    EXPECT_EQ(stored("/system/cheats/multiplier"), 1e307);
    EXPECT_EQ(live::world().energy, 1e307);
}

} // namespace
} // namespace velmora
