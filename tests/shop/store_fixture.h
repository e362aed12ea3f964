#pragma once

#include "app/application.h"
#include "engine/preferences.h"
#include "model/live.h"
#include "model/logic.h"
#include "model/save/save_data_json_serializer.h"
#include "screens/main/disasters_controller.h"
#include "shop/purchaser.h"
#include "shop/store_products.h"
#include "support/game_test.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace velmora {

// A player with running production, in front of the shop screens.
class store_fixture : public game_test {
protected:
    static constexpr std::int64_t day = 86400;

    store_fixture() { set_common({}); }

    // The early sample save, with these fields of the common record changed.
    void set_common(nlohmann::json const& fields)
    {
        auto save = nlohmann::json::parse(std::ifstream(VELMORA_SOURCE_DIR "/tests/saves/early.json"));
        if (!fields.is_null())
            save["common"].update(fields);
        set_save(save.dump());
    }

    void start_with_store()
    {
        start();
        ASSERT_TRUE(step_until([] { return purchaser::instance().is_initialized(); }));
    }

    void open_shop() { play("tap m_shop_button\nwait 1"); }
    void open_boosters() { play("tap m_boosts_button\nwait 1"); }

    // Taps a button and answers the store's sheet.
    void buy(std::string const& button, std::string const& answer = "m_buy_button")
    {
        play("tap " + button + "\nawait store_sheet\nwait 0.5\ntap store_sheet/" + answer + "\nwait 1");
    }

    // Taps through the thanks and the rewards, and tells how many popups there were.
    int dismiss_results()
    {
        int count = 0;
        for (; count < 10; ++count) {
            if (player().visible("thanks_for_purchasing"))
                player().tap("thanks_for_purchasing/m_window");
            else if (player().visible("reward_receive_controller"))
                player().tap("reward_receive_controller/m_ok");
            else
                break;
            player().wait(1.5);
        }
        return count;
    }

    static bool is_gate_open() { return disasters_controller::instance->is_main_screen_only(); }
};

} // namespace velmora
