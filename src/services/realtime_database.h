#pragma once

#include "services/result.h"

#include <optional>
#include <string>
#include <vector>

namespace services {

// The cloud backend's tree of JSON values: the rewards mailbox and the support and revenue logs.
class realtime_database {
public:
    // The names from the root to a node, such as {"rewards", player_id}.
    using path = std::vector<std::string>;

    virtual ~realtime_database() = default;

    // The node's JSON text, or nothing when it holds no value.
    virtual reply<std::optional<std::string>> get(path node) = 0;
    virtual reply<> remove(path node) = 0;
    // Adds a child with a generated name.
    virtual reply<> push(path parent, std::string json) = 0;
};

} // namespace services
