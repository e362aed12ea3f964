#pragma once

#include "engine/routine.h"
#include "services/remote_configuration.h"

#include <cstdint>
#include <string>

namespace velmora {

// Fetches the remote tunables at start-up and answers with their values.
class remote_config {
public:
    remote_config() = delete;

    static engine::routine yield_initialize(services::remote_values defaults);
    static bool is_ready();
    // The game then runs on the values of an earlier launch, or on the defaults.
    static bool fetch_failed();

    static bool get_bool_value(std::string const& key);
    static std::string get_string_value(std::string const& key);
    static std::int64_t get_long_value(std::string const& key);
    static double get_double_value(std::string const& key);
};

} // namespace velmora
