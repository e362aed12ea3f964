#pragma once

#include "engine/probe.h"
#include "model/live.h"
#include "model/logic.h"
#include "screens/main/disasters_controller.h"
#include "support/game_test.h"

#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

namespace velmora {

// Every button of the header and the bottom panel, and the window that it opens.
inline constexpr std::pair<char const*, char const*> main_screen_windows[] = {
    {"m_button_crystals", "shop_controller"},
    {"m_button_power_crystals", "energy_concentrator_controller"},
    {"m_button_reality_crystals", "reality_crystals_creator_controller"},
    {"m_button_multipliers", "permanent_multiplier_info_controller"},
    {"m_menu_button", "menu_controller"},
    {"m_equivalent_button", "equivalent_controller"},
    {"m_energy_info_button", "energy_info_controller"},
    {"m_shop_button", "shop_controller"},
    {"m_disasters_button", "disasters_info_controller"},
    {"m_statistics_button", "achievements_controller"},
    {"m_boosts_button", "boosters_controller"},
    {"m_upgrades_button", "upgrades_controller"},
    {"m_villains_button", "managers_controller"},
    {"m_multivers_button", "worlds_controller"},
    {"m_time_travel_button", "dark_energy_controller"},
};

// One of the prepared saves, played with no popup opening by itself.
class quiet_game : public game_test {
protected:
    // The next launch is in a window of that size, with a profile of its own.
    void use_window(int width, int height)
    {
        options.game.engine.profile = fmt::format("{}/{}x{}", folder.path(), width, height);
        options.game.engine.width = width;
        options.game.engine.height = height;
    }

    void start_from(std::string const& save_name)
    {
        std::ostringstream save;
        save << std::ifstream(VELMORA_SOURCE_DIR "/tests/saves/" + save_name + ".json").rdbuf();
        set_save(save.str());
        set_remote("show_offer_on_start", "false");
        set_remote("remaind_free_reward_sec", "100000");
        start();
        live::world().maximum_atoms_achieved = 1e307;
        player().wait(1);
        player().events();
    }

    // Taps once its window has come to rest, and lets the next one do the same.
    void press(std::string const& path)
    {
        player().await(path);
        player().wait(0.3);
        player().tap(path);
        player().wait(0.3);
    }

    void tap_beside_the_window()
    {
        constexpr engine::point corner{4, 4};
        engine::probe::press(corner);
        player().step();
        engine::probe::release(corner);
        player().wait(0.3);
    }

    static disasters_controller& hub() { return *disasters_controller::instance.get(); }
};

} // namespace velmora
