#pragma once

#include "services/backend.h"

#include <map>

namespace services {

class switchboard;

// A backend that needs no starting. Its one function, "get_time", answers from this machine's clock.
class local_backend : public backend {
public:
    explicit local_backend(switchboard& calls)
        : m_calls(calls)
    {
    }

    reply<> start_online_services(std::string environment) override;
    reply<> check_dependencies() override;
    void set_verbose_logging(bool verbose) override;
    reply<std::string> call_function(std::string name, std::string arguments) override;

    // Makes a function give this JSON text from now on.
    void set_answer(std::string const& function, std::string json) { m_answers[function] = std::move(json); }

private:
    switchboard& m_calls;
    std::map<std::string, std::string> m_answers;
};

} // namespace services
