/*
 * Answers backend calls on this machine: start-up steps are merely acknowledged, and function
 * calls get a prepared answer or, failing that, the built-in one.
 */
#include "services/local/local_backend.h"

#include "engine/clock.h"
#include "services/local/switchboard.h"

#include <fmt/format.h>

namespace services {

using needs = switchboard::needs;

reply<> local_backend::start_online_services(std::string environment)
{
    return m_calls.acknowledge({"backend.start_online_services", std::move(environment)}, needs::nothing);
}

reply<> local_backend::check_dependencies()
{
    return m_calls.acknowledge({"backend.check_dependencies"}, needs::nothing);
}

void local_backend::set_verbose_logging(bool verbose)
{
    m_calls.record({"backend.set_verbose_logging", fmt::to_string(verbose)});
}

reply<std::string> local_backend::call_function(std::string name, std::string arguments)
{
    return m_calls.request<std::string>(
        {"backend.call_function", name, std::move(arguments)}, needs::network, [this, name]() -> result<std::string> {
            // Looked up when the request runs, so an answer set after the call can still count.
            // Coming first, it also overrides "get_time".
            if (auto const answer = m_answers.find(name); answer != m_answers.end())
                return answer->second;
            // Whole milliseconds, with the rest cut off: 1700000000123456 microseconds give
            // "1700000000123".
            if (name == "get_time")
                return std::to_string(engine::device_clock::unix_microseconds() / 1000);
            return failure{"There is no function named " + name + "."};
        });
}

} // namespace services
