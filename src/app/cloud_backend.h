#pragma once

#include "common/date_time.h"
#include "common/empty_stream.h"
#include "engine/routine.h"
#include "services/remote_configuration.h"
#include "services/result.h"

#include <functional>
#include <string>
#include <string_view>

namespace services {
class authentication;
}

namespace velmora {

// Starts the cloud backend and offers its account operations in the game's own terms.
class cloud_backend {
public:
    cloud_backend() = delete;

    enum class credential_result {
        success,
        unknown_error,
        user_not_found,
        email_already_in_use,
        email_badly_formated,
        email_must_be_provideed,
        passport_must_be_provideed,
        passport_is_invalid,
    };
    using credential_callback = std::function<void(credential_result)>;

    struct apple_id_credential {
        std::string identity_token;
        std::string authorization_code;
    };

    // `timeout_seconds` is the inactivity after which analytics begins a new session.
    static engine::routine yield_initialize(double timeout_seconds, services::remote_values defaults);
    static bool is_initialized();

    static bool is_signed_in();
    static bool has_provider_id(std::string_view provider_id);
    static bool is_signed_in_with_google();
    static bool is_signed_in_with_apple();
    static bool is_signed_in_with_email_and_password();
    static bool is_anonymous();
    static bool is_singed_in_and_not_anonymous();
    static std::string get_display_name();
    static std::string get_user_email();
    static std::string get_user_id();
    // What logs in the realtime database are filed under: the user's id, or the device's when nobody is signed in.
    static std::string get_player_key();

    static void sign_out();
    static void delete_user_account(std::function<void(bool)> on_ready);
    static void sign_in_with_email_and_password(std::string email, std::string password, credential_callback on_ready);
    static void sign_up_with_email_and_password(std::string email, std::string password, credential_callback on_ready);
    static void reset_password(std::string email, credential_callback const& on_ready);
    static void sign_in_as_anonymously(std::function<void(bool)> on_ready);
    static void sign_in_with_google(std::function<void(bool)> on_ready, std::string id_token);
    static engine::future<bool> sign_in_with_google_async(std::string id_token);
    static services::reply<> sign_in_with_apple_async(apple_id_credential credential, std::string raw_nonce);

    // For a backend that reports changes of its user: both send `on_loged_out` when the sender has none.
    static void handle_auth_state_changed(services::authentication const& sender);
    static void handle_auth_token_changed(services::authentication const& sender) { handle_auth_state_changed(sender); }
    static empty_stream& on_loged_out();
    // The topic of the backend's messages; nothing subscribes to it.
    static constexpr std::string_view topic = "test";

    static credential_result convert_error_string_to_credential_result(std::string_view text);
    static date_time database_timestamp_to_datetime(std::int64_t unix_milliseconds);
};

std::string_view to_string(cloud_backend::credential_result result);

} // namespace velmora
