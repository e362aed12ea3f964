#pragma once

#include "common/callback_list.h"

#include <functional>
#include <utility>

// Passes whatever is sent to the subscribers of that moment, and keeps nothing.
template <typename T>
class stream {
public:
    void send(T data) const { m_event.call(std::move(data)); }

    void subscribe(subscriptions& bag, std::function<void(const T&)> action) { m_event.bind(bag, std::move(action)); }

    void subscribe(subscriptions& bag, std::function<void()> action)
    {
        m_event.bind(bag, [action = std::move(action)](const T&) { action(); });
    }

private:
    callback_list<T> m_event;
};
