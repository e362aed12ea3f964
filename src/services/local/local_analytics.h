#pragma once

#include "services/analytics.h"

namespace services {

class switchboard;

// Records usage events in memory. Nothing leaves the machine.
class local_analytics : public analytics {
public:
    explicit local_analytics(switchboard& calls)
        : m_calls(calls)
    {
    }

    void set_collection_enabled(bool enabled) override;
    void set_session_timeout(double seconds) override;
    void set_user_id(std::string const& id) override;
    void log_event(std::string const& name, event_parameters const& parameters) override;

    // The names of the events since this was last asked.
    std::vector<std::string> take_event_names();

private:
    switchboard& m_calls;
};

} // namespace services
