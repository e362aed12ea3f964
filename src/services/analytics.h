#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace services {

using event_parameters = std::vector<std::pair<std::string, std::variant<std::string, double>>>;

// Takes the game's usage events. It reports nothing back.
class analytics {
public:
    virtual ~analytics() = default;

    virtual void set_collection_enabled(bool enabled) = 0;
    virtual void set_session_timeout(double seconds) = 0;
    virtual void set_user_id(std::string const& id) = 0;
    virtual void log_event(std::string const& name, event_parameters const& parameters) = 0;
};

} // namespace services
