#pragma once

#include "common/fields.h"
#include "common/localization.h"
#include "common/subscriptions.h"
#include "common/toggle_variable.h"
#include "common/variable.h"
#include "model/user_id.h"

#include <cstdint>
#include <functional>
#include <string>

namespace velmora {

// The device's settings and the developer's switches.
class system_save_data {
public:
    // Takes effect only in a developer build.
    struct cheats_t {
        double multiplier = 1;
        bool use_local_time = false;
        bool blocked_ads = false;
        int forced_event = -1;
        int forced_event_rank = -1;
        std::int64_t forced_event_start_time = 0;
        std::int64_t forced_event_duration_s = 60;

        RECORD_FIELDS(multiplier, use_local_time, blocked_ads, forced_event, forced_event_rank, forced_event_start_time,
            forced_event_duration_s)
    };

    // Binds the language to the localisation, and the music setting to the switch that the application root hands in
    // (the sound manager lies above the model). The document must be live.
    void initialize(std::function<void(bool)> switch_music);

    toggle_variable sounds{true};
    toggle_variable music{true};
    toggle_variable vibrations{true};
    toggle_variable notifications{true};
    toggle_variable scientific_notation{false};
    std::string app_version;
    std::string user_id_str;
    user_id::type user_id_type = user_id::type::unknown;
    std::int64_t last_open_time = 0;
    bool policy_accepted = false;
    cheats_t cheats;
    std::string platform = "android";
    variable<localization::language_name> language{localization::language_name::english};

    RECORD_FIELDS(sounds, music, vibrations, notifications, scientific_notation, app_version, user_id_str, user_id_type,
        last_open_time, policy_accepted, cheats, platform, language)

private:
    subscriptions m_subscriptions;
};

} // namespace velmora
