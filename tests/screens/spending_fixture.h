#pragma once

#include "engine/probe.h"
#include "engine/widgets.h"
#include "model/live.h"
#include "model/logic.h"
#include "support/game_test.h"

#include <fmt/format.h>

namespace velmora {

// A new game past its tutorial, in which nothing is earned and no popup opens by itself.
class spending_fixture : public game_test {
protected:
    void start_in(int world_index = 0)
    {
        set_remote("show_offer_on_start", "false");
        set_save(fmt::format(R"({{"common": {{"unlocked_worlds": [0, 1], "world_index": {}}}}})", world_index));
        start();
        live::common().tutorial = false;
        live::common().tutorial_step = 5;
        // Out of reach, so that no congratulation opens.
        live::world().maximum_atoms_achieved = 1e307;
        restart();
        player().events();
    }

    // Taps, and lets any window finish moving.
    void press(std::string const& path)
    {
        player().tap(path);
        player().wait(0.4);
    }

    static std::string row(int index, std::string const& field = "m_buy_button")
    {
        return fmt::format("upgrade_item_controller[{}]/{}", index, field);
    }

    int count_rows(std::string const& name = "upgrade_item_controller")
    {
        int count = 0;
        while (player().visible(fmt::format("{}[{}]", name, count)))
            ++count;
        return count;
    }

    static bool is_lit(std::string const& path) { return engine::button(engine::probe::find(path)).interactable(); }
};

} // namespace velmora
