#pragma once

#include "services/result.h"

#include <string>

namespace services {

// The start of the platform's online services and of the cloud backend, and the backend's callable functions.
class backend {
public:
    virtual ~backend() = default;

    virtual reply<> start_online_services(std::string environment) = 0;
    virtual reply<> check_dependencies() = 0;
    virtual void set_verbose_logging(bool verbose) = 0;

    // Arguments and answer are JSON texts.
    virtual reply<std::string> call_function(std::string name, std::string arguments) = 0;
};

} // namespace services
