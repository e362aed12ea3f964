#pragma once

#include "engine/routine.h"
#include "services/result.h"

#include <exception>

namespace services {

namespace detail {

template <typename T>
engine::routine complete_with(engine::task<result<T>> steps, reply<T> pending)
{
    std::optional<result<T>> outcome;
    try {
        outcome.emplace(co_await steps);
    } catch (std::exception const& error) {
        outcome.emplace(failure{error.what()});
    }
    pending.complete(*outcome);
}

} // namespace detail

// Runs a request of several steps to its end, whatever becomes of the caller. An exception is a failed result.
template <typename T>
reply<T> as_reply(engine::task<result<T>> steps)
{
    reply<T> pending;
    engine::start(detail::complete_with(std::move(steps), pending));
    return pending;
}

} // namespace services
