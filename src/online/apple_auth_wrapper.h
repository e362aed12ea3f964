#pragma once

#include "services/result.h"

#include <string>

namespace velmora {

// Sign in with Apple, protected by a random nonce. It fails until `initialize` has been called.
class apple_auth_wrapper {
public:
    apple_auth_wrapper() = delete;

    static void initialize();
    static bool is_valid();
    static void update();

    // Asks for the player's Apple ID and signs in to the cloud backend with it.
    static services::reply<> login_and_backend_auth_async();

    // Throws for a length of 0 or less.
    static std::string generate_random_string(int length);
    static std::string generate_SHA256_nonce_from_raw_nonce(std::string const& raw);
};

} // namespace velmora
