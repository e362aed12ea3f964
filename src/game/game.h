#pragma once

#include "engine/runtime.h"

#include <map>
#include <string>

namespace services {
class local_services;
}

namespace velmora {

// The composition root: one run of the whole game, shared by the program, the driver and the tests. It joins the
// layers and asks for the start-up scene, which the first frame then builds.
class game {
public:
    struct options {
        engine::runtime::options engine;
        // Where the local services keep their data; by default inside the profile.
        std::string services;
        // Served by remote configuration during this run, above what its file says.
        std::map<std::string, std::string> remote_values;
    };

    // Throws `engine::startup_error` when the profile or the services' folder cannot be used.
    explicit game(options const&);

    engine::runtime& runtime() { return m_runtime; }
    services::local_services& local_services() { return *m_services; }

private:
    engine::runtime m_runtime;
    services::local_services* m_services = nullptr;
};

} // namespace velmora
