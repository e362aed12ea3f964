/*
 * Switches one binding on and off by running its actions. Construction, destruction and the public
 * calls all go through one function, which ignores a request for the state already reached or one
 * made while an action is running.
 */
#include "common/subscription.h"

#include "common/debug.h"

#include <exception>
#include <string>
#include <utility>

subscription::subscription(std::function<void()> on_start, std::function<void()> on_stop)
    : m_on_start(std::move(on_start))
    , m_on_stop(std::move(on_stop))
{
    start();
}

// The source is left stopped and without actions, so its destructor does not detach the handler
// that now belongs to the new object.
subscription::subscription(subscription&& other) noexcept
    : m_on_start(std::exchange(other.m_on_start, nullptr))
    , m_on_stop(std::exchange(other.m_on_stop, nullptr))
    , m_started(std::exchange(other.m_started, false))
{
}

subscription::~subscription()
{
    // An exception that left a destructor would end the program.
    try {
        stop();
    } catch (const std::exception& error) {
        debug::error(std::string("A binding failed to stop: ") + error.what());
    }
}

void subscription::switch_to(bool started, const std::function<void()>& action)
{
    // The flag changes only after the action, so an action that reaches its own binding would recurse for ever.
    if (m_started == started || m_switching)
        return;
    m_switching = true;
    try {
        if (action)
            action();
    } catch (...) {
        // `m_started` keeps its old value after a failure, so the same switch can be tried again.
        m_switching = false;
        throw;
    }
    m_switching = false;
    m_started = started;
}
