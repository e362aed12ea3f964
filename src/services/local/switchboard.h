#pragma once

#include "engine/lifetime.h"
#include "services/result.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace services {

// Carries every call to a local service: it records the call, answers on a later frame, and can be told to make an
// operation misbehave. Operations are named "<service>.<method>"; a rule for "<service>" covers all of its methods.
class switchboard : public engine::owner {
public:
    // Passwords and tokens are never part of a call's record.
    struct call {
        std::string operation;
        std::string subject;
        std::string details;
    };

    // What an operation needs in order to succeed.
    enum class needs { nothing, network };

    // Rules add up: an operation can be made to fail late.
    void fail(std::string const& operation, std::string message = "The service is unavailable.");
    void cancel(std::string const& operation);
    void delay(std::string const& operation, double seconds);
    void stall(std::string const& operation);
    // Drops the operation's rules. Its stalled calls are then answered.
    void restore(std::string const& operation);
    // Makes that share of the later calls, drawn from the seed, fail, be cancelled or answer up to a minute late, as
    // a poor connection does. A share of 0 ends it.
    void misbehave_at_random(double share, std::uint32_t seed);

    // The most recent calls, oldest first.
    std::deque<call> const& log() const { return m_log; }
    std::vector<std::string> subjects(std::string const& operation) const;
    std::size_t count(std::string const& operation) const { return subjects(operation).size(); }
    // As `subjects`, and forgets those calls.
    std::vector<std::string> take(std::string const& operation);

    void record(call made);

    // Records the call and answers it later. The answer is handed the failure that it has to report, if any.
    using answer = std::function<void(std::optional<failure> const&)>;
    void dispatch(call made, needs requirement, answer respond);

    // As `dispatch`, for work that gives a result. An exception from the work becomes a failed result.
    template <typename T = std::monostate>
    reply<T> request(call made, needs requirement, std::type_identity_t<std::function<result<T>()>> work)
    {
        reply<T> pending;
        dispatch(std::move(made), requirement, [pending, work = std::move(work)](auto const& problem) {
            pending.complete(problem ? result<T>(*problem) : attempt(work));
        });
        return pending;
    }

    // A request with nothing to do but succeed.
    reply<> acknowledge(call made, needs requirement);

private:
    struct rule {
        std::optional<failure> problem;
        double delay_seconds = 0;
        bool stalled = false;
    };

    struct pending_call {
        std::string operation;
        needs requirement;
        answer respond;
        // What chance adds to the rules.
        rule mishap;
    };

    template <typename T>
    static result<T> attempt(std::function<result<T>()> const& work)
    {
        try {
            return work();
        } catch (std::exception const& error) {
            return failure{error.what()};
        }
    }

    rule rule_for(std::string const& operation) const;
    rule draw_mishap();
    void schedule(pending_call pending);
    void deliver(pending_call const& pending);

    std::map<std::string, rule> m_rules;
    std::vector<pending_call> m_stalled;
    std::deque<call> m_log;
    double m_mishap_share = 0;
    std::mt19937 m_mishaps;
};

} // namespace services
