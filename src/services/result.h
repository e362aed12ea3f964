#pragma once

#include "engine/future.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace services {

struct failure {
    std::string message;
    // The request was called off rather than refused.
    bool cancelled = false;
};

// How a request to a service ended: with a value, or with the service's own words for what went wrong.
template <typename T = std::monostate>
class result {
public:
    result(T value = {})
        : m_value(std::move(value))
    {
    }
    result(failure problem)
        : m_problem(std::move(problem))
    {
    }

    bool ok() const { return m_value.has_value(); }
    // Throws after a failure.
    T const& value() const { return m_value.value(); }
    std::string const& error() const { return m_problem.message; }
    bool cancelled() const { return m_problem.cancelled; }

private:
    std::optional<T> m_value;
    failure m_problem;
};

// A result that arrives on a later frame.
template <typename T = std::monostate>
using reply = engine::future<result<T>>;

} // namespace services
