#pragma once

#include "app/loading_screen.h"
#include "app/scenes.h"
#include "app/startup_screen.h"
#include "engine/damaged_copies.h"
#include "engine/preferences.h"
#include "engine/probe.h"
#include "engine/scene.h"
#include "model/live.h"
#include "model/logic.h"
#include "model/save/save_data.h"
#include "screens/main/disasters_controller.h"
#include "support/game_test.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace velmora {

inline std::string read_text_file(std::string const& path)
{
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

// A number from the environment, with which the long forms of these tests are run.
inline std::uint32_t from_environment(char const* name, std::uint32_t otherwise)
{
    auto const* text = std::getenv(name);
    return text ? static_cast<std::uint32_t>(std::stoul(text)) : otherwise;
}

// A game put through rough treatment, and the checks that it came out of it whole: it can be brought back to a bare
// main screen with a running model, no balance went below zero, and the next launch reads its save.
class sturdy_game : public game_test {
protected:
    void set_prepared_save(std::string const& name)
    {
        set_save(read_text_file(VELMORA_SOURCE_DIR "/tests/saves/" + name + ".json"));
    }

    // Over a poor connection the start-up retries for a while.
    void start_patiently()
    {
        constexpr auto accept_button = "accept_privacy_and_terms_controller/m_accept_button";
        launch();
        auto const started = [] {
            return engine::current_scene() == scenes::game && !startup_screen::instance && !loading_screen::instance;
        };
        if (!step_until([&] { return started() || player().visible(accept_button); }, 600))
            throw std::runtime_error("Neither the game nor the privacy dialog came");
        if (!started())
            player().tap(accept_button);
        if (!step_until(started, 600))
            throw std::runtime_error("The game scene was not reached");
    }

    static bool on_bare_main_screen()
    {
        auto const& hub = disasters_controller::instance;
        return engine::current_scene() == scenes::game && hub && hub->m_game_initialized && hub->is_main_screen_only();
    }

    // Closes what is open as a patient player would, the topmost first.
    bool reach_bare_main_screen()
    {
        // The controls that end a window, by the names that the layouts give them.
        static std::set<std::string, std::less<>> const closers{"m_close_button", "m_ok_button", "m_ok", "m_no_button",
            "m_cancel_button", "m_try_later", "m_skip_button", "m_done", "m_continue_button", "m_claim_button",
            "m_background"};
        constexpr double patience_seconds = 180;
        for (double waited = 0; waited < patience_seconds; waited += 0.5) {
            if (player().is_closed())
                return false;
            if (on_bare_main_screen())
                return true;
            auto const controls = engine::probe::controls();
            auto const closer = std::ranges::find_if(controls.rbegin(), controls.rend(),
                [](auto const& control) { return closers.contains(control.name()); });
            if (closer != controls.rend()) {
                auto const center = closer->bounds().center();
                engine::probe::press(center);
                player().step();
                engine::probe::release(center);
            }
            player().wait(0.5);
        }
        return on_bare_main_screen();
    }

    void expect_sound_state(std::string const& run)
    {
        if (!player().is_closed()) {
            EXPECT_TRUE(reach_bare_main_screen()) << run << " left this open:\n" << engine::probe::tree();
            if (on_bare_main_screen())
                EXPECT_FALSE(model().m_paused) << run;
            auto const& common = live::common();
            EXPECT_GE(common.crystals, 0) << run;
            EXPECT_GE(common.power_crystals, 0) << run;
            EXPECT_GE(common.reality_crystals, 0) << run;
            auto const& world = live::world();
            EXPECT_TRUE(std::isfinite(world.energy) && world.energy >= 0) << run << ": energy " << world.energy;
            EXPECT_TRUE(std::isfinite(world.atoms) && world.atoms >= 0) << run << ": atoms " << world.atoms;
        }
        quit();

        // The next launch reads what was left, whole.
        options.unreliable_services = 0;
        start();
        EXPECT_TRUE(stored()) << run << ": the stored save cannot be read";
        EXPECT_TRUE(engine::damaged_copies::list(engine::preferences::folder()).empty()) << run;
        quit();
    }
};

} // namespace velmora
