#pragma once

#include "screens/quiet_game.h"

#include <fmt/format.h>

namespace velmora {

// A player who is past the tutorial, on a main screen that no popup covers.
class early_game : public quiet_game {
protected:
    void SetUp() override { start_from("early"); }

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
