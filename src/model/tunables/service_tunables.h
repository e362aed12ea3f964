#pragma once

#include "common/fields.h"
#include "common/variable.h"

#include <cstdint>
#include <string>

namespace velmora {

// Launch, privacy, accounts and the network clock.
struct service_tunables {
    bool show_policy_dialog = true;
    bool show_about_music_dialog = true;
    bool check_for_rewards = true;
    bool send_saves_to_db = false;
    std::string send_saves_fo_user_id = "not_a_user"; // The players whose save is uploaded for support.
    bool use_connect_account = false;
    bool use_firestore_save_data_compression = false;
    std::string support_email;
    bool use_discord = false;
    std::string discord_server_url;
    std::int64_t sessions_count_for_discord = 15;
    std::int64_t num_time_fetches = 3;
    bool use_cloud_functions_time = true;
    bool use_cloudflare_time = true;
    bool wait_for_fcf = true; // Limit the wait for the backend's time function.
    std::int64_t wait_for_fcf_sec = 5;

    // Served by remote configuration, but without effect in this build.
    bool forse_false_consent = false;
    std::string accepted_version_ios = "1.0.0";
    std::string accepted_version_android = "1.0.0";
    bool initialize_game_services = true;
    bool use_google_play_games = true;
    bool use_facebook_android = true;
    bool use_facebook_ios = true;
    bool auth_for_network_time = false;
    bool use_playfab = true;
    bool use_playfab_time = true;

    RECORD_FIELDS(show_policy_dialog, show_about_music_dialog, forse_false_consent, accepted_version_ios,
        accepted_version_android, initialize_game_services, check_for_rewards, send_saves_to_db, send_saves_fo_user_id,
        use_google_play_games, use_facebook_android, use_facebook_ios, use_connect_account,
        use_firestore_save_data_compression, support_email, use_discord, discord_server_url, sessions_count_for_discord,
        num_time_fetches, use_cloud_functions_time, use_cloudflare_time, wait_for_fcf, wait_for_fcf_sec,
        auth_for_network_time, use_playfab, use_playfab_time)

    // Built in: remote configuration cannot change these.
    std::int64_t cloud_save_cooldown_s = 120;
    std::string web_client_id;
    text_variable time_server;
};

} // namespace velmora
