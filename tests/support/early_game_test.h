#pragma once

#include "engine/probe.h"
#include "model/live.h"
#include "model/logic.h"
#include "support/game_test.h"

#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace velmora {

// A player who is past the tutorial, on a main screen that no popup covers.
class early_game_test : public game_test {
protected:
    void SetUp() override
    {
        set_remote("show_offer_on_start", "false");
        set_save((std::ostringstream() << std::ifstream(VELMORA_SOURCE_DIR "/tests/saves/early.json").rdbuf()).str());
        start();
        // Out of reach, so that no equivalent is congratulated.
        live::world().maximum_atoms_achieved = 1e307;
        // The start-up popups have had their turn after this.
        player().wait(1);
    }

    // Taps, and lets the window that it opens or closes come to rest with all its rows.
    void tap_and_settle(std::string const& path)
    {
        player().tap(path);
        player().wait(0.5);
    }

    std::string text(std::string const& path) { return player().text(path); }
    bool visible(std::string const& path) { return player().visible(path); }
    static double fill(std::string const& path) { return engine::probe::find(path).get_number("fill"); }

    int count_visible(std::string const& path)
    {
        int count = 0;
        while (visible(fmt::format("{}[{}]", path, count)))
            ++count;
        return count;
    }
};

} // namespace velmora
