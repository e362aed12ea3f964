#pragma once

#include "engine/routine.h"

#include <string>

namespace velmora {

// The place for a platform's games service. The game is tied to none, so nobody is ever signed in to it.
class google_play_games {
public:
    google_play_games() = delete;

    static bool is_authenticated() { return false; }
    static bool has_auth_code() { return !auth_code().empty(); }
    static std::string auth_code() { return {}; }

    static engine::routine authenticate(bool manual_auth);
    static engine::routine request_server_side_access();
    static engine::routine authenticate_and_request_server_side_access(bool manual_auth);

    static void show_achievements_ui() {}
    static void complete_basic_achievement(std::string const& /*achievement_id*/) {}
};

} // namespace velmora
