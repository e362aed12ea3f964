#pragma once

#include "services/realtime_database.h"

namespace services {

class database;
class local_authentication;
class switchboard;

// The realtime tree in the local database, one row for each value. Anyone may add to a log; a node can be read and
// removed only by the user whose id is the second name of its path.
class local_realtime : public realtime_database {
public:
    local_realtime(switchboard& calls, database const& storage, local_authentication const& auth)
        : m_calls(calls)
        , m_database(storage)
        , m_auth(auth)
    {
    }

    reply<std::optional<std::string>> get(path node) override;
    reply<> remove(path node) override;
    reply<> push(path parent, std::string json) override;

    // The operator's way in: at once, and with no access rule.
    std::optional<std::string> peek(path const& node) const;
    void put(path const& node, std::string const& json) const;
    // The values below a node, in the order in which they were added.
    std::vector<std::string> children(path const& parent) const;

private:
    switchboard& m_calls;
    database const& m_database;
    local_authentication const& m_auth;
};

} // namespace services
