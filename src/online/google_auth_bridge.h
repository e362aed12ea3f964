#pragma once

#include <string>

namespace velmora {

// Starts the device's account chooser and lets the caller poll it. Before `initialize` it does nothing.
class google_auth_bridge {
public:
    google_auth_bridge() = delete;

    static void initialize();
    static bool is_valid();

    static void start_sign_in(std::string const& web_client_id);
    static bool is_signing_in();
    static bool is_signed_in_successfully();
    static std::string get_token();
    static std::string get_error();
};

} // namespace velmora
