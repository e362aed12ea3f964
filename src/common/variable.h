#pragma once

#include "common/callback_list.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace detail {

// A value that may be absent, as a text may, equals nothing while it is absent: not even another absence.
template <typename T>
bool holds_a_value(T const& /*value*/)
{
    return true;
}

template <typename T>
bool holds_a_value(std::optional<T> const& value)
{
    return value.has_value();
}

} // namespace detail

// A value that calls its subscribers whenever it changes. Copies carry the value but not the subscribers.
template <typename T>
class variable {
public:
    using value_type = T;

    variable() = default;
    explicit variable(T initial_value)
        : m_data(std::move(initial_value))
    {
    }
    variable(const variable&) = default;
    variable& operator=(const variable& other)
    {
        set(other.m_data);
        return *this;
    }

    const T& data() const { return m_data; }

    void set(T value)
    {
        if (detail::holds_a_value(m_data) && m_data == value)
            return;
        m_data = std::move(value);
        m_on_changed.call(m_data);
    }

    // Calls the callback at once with the current value, then on every change while the binding is live.
    void subscribe(subscriptions& bag, std::function<void(const T&)> on_changed_callback)
    {
        on_changed_callback(T(m_data));
        m_on_changed.bind(bag, std::move(on_changed_callback));
    }

private:
    callback_list<T> m_on_changed;
    T m_data{};
};

// A text that may hold none, which is where it starts. Every write to it while it holds none notifies.
using text_variable = variable<std::optional<std::string>>;
