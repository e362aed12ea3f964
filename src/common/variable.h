#pragma once

#include "common/callback_list.h"

#include <functional>
#include <utility>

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
        if (m_data == value)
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
