#pragma once

#include "engine/future.h"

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
    virtual engine::future<std::optional<std::string>> get(path node) = 0;
    virtual engine::future<void> remove(path node) = 0;
    // Adds a child with a generated name.
    virtual engine::future<void> push(path parent, std::string json) = 0;
};

} // namespace services
