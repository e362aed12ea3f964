#pragma once

#include "engine/routine.h"

#include <cstdint>
#include <string>

namespace velmora {

// Who is playing: the cloud backend's user at launch. A later sign-in or sign-out does not change it.
class user_id : public engine::owner {
public:
    enum class type : std::int32_t {
        unknown,
        google_play_games,
        apple_game_center,
        login_with_social_network,
        login_with_apple,
        anonymous,
        unique_device_id,
    };

    // Takes over the user who is still signed in, or signs in anonymously. After a failure the type stays unknown.
    engine::routine request_user_id(bool manual_auth) { return request_user_id_for_android(manual_auth); }
    engine::routine request_user_id_for_android(bool /*manual_auth*/) { return request_anonymous_backend_user_id(); }
    engine::routine request_anonymous_backend_user_id();

    std::string m_value;
    // Anonymous for every backend user, however they signed in.
    type m_type = type::unknown;
};

} // namespace velmora
