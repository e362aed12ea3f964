#pragma once

#include "common/stream.h"
#include "engine/routine.h"

#include <functional>
#include <utility>

// Keeps a routine waiting until the stream's next send, and runs the action inside that send.
template <typename T>
class [[nodiscard]] wait_stream : public engine::wait_object {
public:
    wait_stream(stream<T>& source, std::function<void(const T&)> action)
    {
        source.subscribe(m_subscriptions, [this, action = std::move(action)](const T& data) {
            // The action may end the waiting routine, and this object with it.
            const auto lifetime = m_subscriptions.lifetime();
            if (m_keep_waiting)
                action(data);
            if (lifetime.expired())
                return;
            m_subscriptions.cancel();
            m_keep_waiting = false;
        });
    }

    bool keep_waiting() override { return m_keep_waiting; }

private:
    subscriptions m_subscriptions;
    bool m_keep_waiting = true;
};

// The same for a stream without a payload.
class [[nodiscard]] wait_empty_stream : public wait_stream<int> {
public:
    wait_empty_stream(stream<int>& source, std::function<void()> action)
        : wait_stream(source, [action = std::move(action)](int) { action(); })
    {
    }
};
