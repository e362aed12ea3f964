#pragma once

#include "services/result.h"

#include <functional>

namespace services {

// The social network's kit, which the game only starts and tells that it is running.
class social_network {
public:
    virtual ~social_network() = default;

    // `on_game_shown` hears false when the network's own screens cover the game and true when they go.
    virtual reply<> initialize(std::function<void(bool)> on_game_shown) = 0;
    virtual bool is_initialized() const = 0;
    virtual bool is_logged_in() const = 0;
    virtual void activate_app() = 0;
};

} // namespace services
