#pragma once

namespace velmora {

// Starts the social network's kit, and holds the game still while the network's screens cover it.
class social_network {
public:
    social_network() = delete;

    static void initialize();

private:
    static void init_callback();
    static void on_hide_game(bool is_game_shown);
};

} // namespace velmora
