/*
 * Calls pass through dispatch, which draws a possible mishap, posts the answer through schedule
 * and logs the call. When the post runs, deliver looks the rule up again and either parks the call
 * in m_stalled or hands the callback a failure or nothing. A delay is therefore fixed when a call
 * is scheduled, while stalls and failures follow the rules in force at delivery.
 */
#include "services/local/switchboard.h"

#include "engine/device.h"

#include <algorithm>

namespace services {

namespace {

constexpr std::size_t log_capacity = 10'000;
constexpr double latest_mishap_seconds = 60;

} // namespace

void switchboard::fail(std::string const& operation, std::string message)
{
    // Only the problem is replaced; a delay or stall already set for the operation stays.
    m_rules[operation].problem = failure{std::move(message)};
}

void switchboard::cancel(std::string const& operation)
{
    m_rules[operation].problem = failure{.message = "The request was cancelled.", .cancelled = true};
}

void switchboard::delay(std::string const& operation, double seconds)
{
    m_rules[operation].delay_seconds = seconds;
}

void switchboard::stall(std::string const& operation)
{
    m_rules[operation].stalled = true;
}

void switchboard::restore(std::string const& operation)
{
    m_rules.erase(operation);
    // Every stalled call is scheduled again, whatever its operation. One whose own rule still
    // stalls returns to m_stalled at delivery.
    for (auto& pending : std::exchange(m_stalled, {}))
        schedule(std::move(pending));
}

void switchboard::misbehave_at_random(double share, std::uint32_t seed)
{
    m_mishap_share = share;
    m_mishaps.seed(seed);
}

std::vector<std::string> switchboard::subjects(std::string const& operation) const
{
    std::vector<std::string> found;
    for (auto const& made : m_log) {
        if (made.operation == operation)
            found.push_back(made.subject);
    }
    return found;
}

std::vector<std::string> switchboard::take(std::string const& operation)
{
    auto found = subjects(operation);
    std::erase_if(m_log, [&](call const& made) { return made.operation == operation; });
    return found;
}

void switchboard::record(call made)
{
    if (m_log.size() == log_capacity)
        m_log.pop_front();
    m_log.push_back(std::move(made));
}

void switchboard::dispatch(call made, needs requirement, answer respond)
{
    // This copies the operation's name before record moves the call away. The mishap is drawn
    // here, so a seed's sequence follows the order of calls and not that of their answers.
    schedule({made.operation, requirement, std::move(respond), draw_mishap()});
    record(std::move(made));
}

reply<> switchboard::acknowledge(call made, needs requirement)
{
    return request<>(std::move(made), requirement, [] { return result<>(); });
}

switchboard::rule switchboard::rule_for(std::string const& operation) const
{
    // The full name wins over the service's, and the two rules are not merged: with a delay on
    // "store" and a failure on "store.purchase", a purchase fails without that delay.
    for (auto const& name : {operation, operation.substr(0, operation.find('.'))}) {
        if (auto const found = m_rules.find(name); found != m_rules.end())
            return found->second;
    }
    return {};
}

// The standard distributions differ between libraries, and a seed must give the same run everywhere.
switchboard::rule switchboard::draw_mishap()
{
    if (m_mishap_share <= 0)
        return {};
    // Adding 1.0 to the maximum keeps the quotient below 1, so a share of 1 hits every call.
    auto const draw = [this] { return static_cast<double>(m_mishaps()) / (std::mt19937::max() + 1.0); };
    if (draw() >= m_mishap_share)
        return {};
    // With a share of 0.2, about 8% of calls fail, 2% are cancelled and 10% get a delay below a
    // minute.
    auto const kind = draw();
    if (kind < 0.4)
        return {.problem = failure{"The service is unavailable."}};
    if (kind < 0.5)
        return {.problem = failure{.message = "The request was cancelled.", .cancelled = true}};
    return {.delay_seconds = draw() * latest_mishap_seconds};
}

void switchboard::schedule(pending_call pending)
{
    // The longer delay counts, not the sum: a rule of 5 seconds and a mishap of 20 give 20.
    double const delay_seconds = std::max(rule_for(pending.operation).delay_seconds, pending.mishap.delay_seconds);
    engine::post(guard([this, pending = std::move(pending)] { deliver(pending); }), delay_seconds);
}

void switchboard::deliver(pending_call const& pending)
{
    // A stall comes before the network check, and a missing network before any set failure. The
    // rule's problem hides the mishap's.
    auto const current = rule_for(pending.operation);
    if (current.stalled)
        m_stalled.push_back(pending);
    else if (pending.requirement == needs::network && !engine::device::is_network_reachable())
        pending.respond(failure{"The network is not reachable."});
    else
        pending.respond(current.problem ? current.problem : pending.mishap.problem);
}

} // namespace services
