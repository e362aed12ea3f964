#pragma once

#include "engine/routine.h"

#include <vector>

using engine::next_frame;
using engine::routine;
using engine::routine_handle;
using engine::task;
using engine::wait_seconds;
using engine::wait_until;
using engine::wait_while;

namespace engine {
class component;
} // namespace engine

// Runs the routines that must not depend on a screen staying open: they go on while it is inactive and across scene
// loads, for as long as the object whose member they are is alive.
class routine_runner {
public:
    // Runs it up to its first wait before returning.
    static routine_handle execute(routine body) { return engine::start(std::move(body)); }
    static std::vector<routine_handle> execute(std::vector<routine> bodies);

    // Starts them all, in order, and ends when the last has ended.
    static routine wait_all(std::vector<routine> bodies);

    // Notes in the log that routines can be run from now on.
    static void create();
};

namespace routine_extensions {

// Starts each routine on the host at once, in order, so that they end with it. Awaiting the result waits until every
// one of them has ended.
routine wait_all(engine::component& host, std::vector<routine> bodies);

} // namespace routine_extensions
