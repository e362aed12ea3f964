#pragma once

#include "engine/future.h"

#include <string>
#include <string_view>

namespace engine::http {

struct response {
    // True for a complete answer with a success status.
    bool ok = false;
    int status = 0;
    std::string body;
    std::string error;
};

// Both complete on a later frame. An empty or unusable address, a time-out and a switched-off network are failures.
future<response> get(std::string const& url, double timeout_seconds = 30);
future<response> post_form(std::string const& url, std::string const& form, double timeout_seconds = 30);

std::string percent_encode(std::string_view);

} // namespace engine::http
