#pragma once

#include "common/events.h"
#include "engine/lifetime.h"
#include "model/config.h"
#include "model/purchase_item.h"
#include "model/user_id.h"

#include <array>
#include <string_view>
#include <vector>

namespace velmora {

// What the whole game shares besides the save document. It outlives scenes and universe switches.
class context : public engine::owner {
public:
    enum class state {
        card_scene,
        movie_scene,
        game_scene,
        poster_scene,
        wheel_of_fortune_scene,
        main_menu,
        shop,
        options
    };

    // Scratch values for a developer to watch.
    struct debug_t {
        float strength = 0;
        std::array<float, 3> velocity{};
    };

    static context& current();

    context();

    // The catalogue entry with this full product id, or null.
    purchase_item* find_purchase(std::string_view id);

    config m_config;
    events m_events;
    user_id m_user_id;
    std::vector<purchase_item> m_purchases;
    state m_state = state::card_scene;
    debug_t debug;

private:
    bool m_initialized = false;
};

} // namespace velmora
