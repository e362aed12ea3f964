/*
 * Drives the header and the bottom panel through a simulated player, starting from the stored
 * state "mid_0". Button presses are checked by which windows and marks become visible, while
 * balances and safe-area insets are written straight into the live data and the device. The labels
 * and bounds are read after a wait, so that they can catch up.
 */
#include "engine/device.h"
#include "quiet_game.h"

#include <set>

namespace velmora {
namespace {

class header : public quiet_game {
protected:
    bool shows(std::string const& path) { return player().visible(path); }
    static engine::rect bounds_of(std::string const& path) { return engine::probe::find(path).bounds(); }
};

TEST_F(header, every_button_of_the_header_and_the_bottom_panel_opens_a_window_that_closes_again)
{
    start_from("mid_0");
    for (auto const& [button, window] : main_screen_windows) {
        press(button);
        // ASSERT stops at the first failing pair, since a window left open could cover the button
        // of the next one.
        ASSERT_TRUE(shows(window)) << button;
        press(std::string(window) + "/m_close_button");
        ASSERT_FALSE(shows(window)) << button;
    }

    // The buy mode goes round all five and back to a single level.
    std::set<std::string> modes;
    for (int turn = 0; turn < 5; ++turn) {
        press("m_upgrade_type_button");
        modes.insert(player().text("m_upgrade_type_text"));
    }
    // The set drops repeated texts, so a size of 5 after five presses means that no mode came
    // twice.
    EXPECT_EQ(modes.size(), 5U);
    EXPECT_EQ(player().text("m_upgrade_type_text"), "x1");
}

TEST_F(header, the_counters_follow_the_balances_and_the_bars_keep_clear_of_the_notch)
{
    start_from("mid_0");
    live::common().crystals = 7;
    live::common().power_crystals = 1234;
    player().wait(0.5);
    EXPECT_EQ(player().text("m_button_crystals"), "7");
    EXPECT_EQ(player().text("m_button_power_crystals"), "1234");
    EXPECT_EQ(player().text("m_dark_energy"), "1.103 duovigintillion");

    // The tabs that have news say so until they are visited.
    EXPECT_TRUE(shows("m_upgrades_button/m_controlled_object"));
    EXPECT_TRUE(shows("m_time_travel_button/m_controlled_object"));
    EXPECT_FALSE(shows("m_villains_button/m_controlled_object"));
    // A visit clears the mark of its own tab and leaves the one on the upgrades tab.
    press("m_time_travel_button");
    press("dark_energy_controller/m_close_button");
    EXPECT_FALSE(shows("m_time_travel_button/m_controlled_object"));
    EXPECT_TRUE(shows("m_upgrades_button/m_controlled_object"));

    engine::device::set_safe_area_insets(44, 34);
    player().wait(0.5);
    EXPECT_GE(bounds_of("m_menu_button").y, 44);
    EXPECT_GE(bounds_of("m_button_crystals").y, 44);
    auto const tab = bounds_of("m_time_travel_button/m_button");
    // The tab's lower edge may reach 866 at most, which is 900 less the bottom inset of 34.
    EXPECT_LE(tab.y + tab.height, 900 - 34);
    EXPECT_GE(bounds_of("disaster_item_controller[0]").y, bounds_of("m_energy_info_button").y);
}

} // namespace
} // namespace velmora
