#pragma once

#include <string>

namespace velmora {

// The place for a platform's games service. The game is tied to none, so nobody is ever signed in to it.
class google_play_games {
public:
    google_play_games() = delete;

    static bool is_authenticated() { return false; }
    static void show_achievements_ui() {}
    static void complete_basic_achievement(std::string const& /*achievement_id*/) {}
};

} // namespace velmora
