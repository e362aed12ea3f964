#pragma once

#include "services/authentication.h"
#include "services/result.h"

#include <string>

namespace services {

// The device's account chooser, which the game polls. It ends with an ID token that the cloud backend accepts.
class sign_in {
public:
    struct state {
        bool running = false;
        bool succeeded = false;
        std::string token;
        std::string error;
    };

    virtual ~sign_in() = default;

    virtual void start(std::string const& web_client_id) = 0;
    virtual state poll() const = 0;

    // Asks for the e-mail address only. The backend accepts the credential together with the nonce before hashing.
    virtual reply<credential> request_apple_id(std::string hashed_nonce) = 0;
    // For a platform whose Apple sign-in delivers its answers only when it is asked to.
    virtual void update_apple_requests() = 0;
};

} // namespace services
