#pragma once

#include "services/social_network.h"

namespace services {

class switchboard;

// A social network with no members and no screens of its own.
class local_social_network : public social_network {
public:
    explicit local_social_network(switchboard& calls)
        : m_calls(calls)
    {
    }

    reply<> initialize(std::function<void(bool)> on_game_shown) override;
    bool is_initialized() const override { return m_initialized; }
    bool is_logged_in() const override { return false; }
    void activate_app() override;

    // Acts as if a screen of the network had come over the game, or had gone.
    void cover_game(bool covered) const;

private:
    switchboard& m_calls;
    std::function<void(bool)> m_on_game_shown;
    bool m_initialized = false;
};

} // namespace services
