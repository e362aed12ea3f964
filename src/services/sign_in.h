#pragma once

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

    virtual void start(const std::string& web_client_id) = 0;
    virtual state poll() const = 0;
};

} // namespace services
