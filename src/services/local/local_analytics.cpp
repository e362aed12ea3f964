/*
 * Writes each analytics call to the switchboard's record as an operation name with its arguments
 * in text form, from which the event names can later be taken back.
 */
#include "services/local/local_analytics.h"

#include "services/local/switchboard.h"

#include <fmt/format.h>

namespace services {

namespace {
// Writing and taking must use the same name, or the logged events would not be found again.
constexpr char log_event_operation[] = "analytics.log_event";
}

void local_analytics::set_collection_enabled(bool enabled)
{
    m_calls.record({"analytics.set_collection_enabled", fmt::to_string(enabled)});
}

void local_analytics::set_session_timeout(double seconds)
{
    m_calls.record({"analytics.set_session_timeout", fmt::to_string(seconds)});
}

void local_analytics::set_user_id(std::string const& id)
{
    m_calls.record({"analytics.set_user_id", id});
}

void local_analytics::log_event(std::string const& name, event_parameters const& parameters)
{
    std::vector<std::string> pairs;
    // The visitor formats whichever type the value holds: a key "level" holding 3 becomes
    // "level=3".
    for (auto const& [key, value] : parameters)
        pairs.push_back(key + "=" + std::visit([](auto const& held) { return fmt::to_string(held); }, value));
    m_calls.record({log_event_operation, name, fmt::to_string(fmt::join(pairs, " "))});
}

std::vector<std::string> local_analytics::take_event_names()
{
    return m_calls.take(log_event_operation);
}

} // namespace services
