#pragma once

#include "engine/device.h"

namespace velmora {

// The connectivity test of every step that needs the network.
class internet_connection {
public:
    internet_connection() = delete;

    static bool valid() { return engine::device::is_network_reachable(); }
};

} // namespace velmora
