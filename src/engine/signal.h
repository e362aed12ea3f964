#pragma once

#include "engine/log.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Keeps a listener attached. Dropping it detaches the listener, and is harmless when the signal has gone first.
class [[nodiscard]] connection {
public:
    connection() = default;
    explicit connection(std::function<void()> detach)
        : m_detach(std::move(detach))
    {
    }
    connection(connection&& other) noexcept
        : m_detach(std::exchange(other.m_detach, nullptr))
    {
    }
    connection& operator=(connection other) noexcept
    {
        std::swap(m_detach, other.m_detach);
        return *this;
    }
    ~connection()
    {
        if (m_detach)
            m_detach();
    }

    // Leaves the listener attached for as long as the signal lives.
    void keep() { m_detach = nullptr; }

private:
    std::function<void()> m_detach;
};

// A list of listeners. They are called from a snapshot, so one may attach, detach or destroy anything.
template <typename... Arguments>
class signal {
public:
    using listener = std::function<void(Arguments...)>;

    signal() = default;
    signal(signal const&) = delete;
    signal& operator=(signal const&) = delete;

    connection connect(listener callback)
    {
        auto entry = std::make_shared<listener>(std::move(callback));
        m_listeners->push_back(entry);
        return connection([list = std::weak_ptr(m_listeners), entry = std::weak_ptr(entry)] {
            if (auto const listeners = list.lock())
                std::erase(*listeners, entry.lock());
        });
    }

    // A listener that throws is logged as a fault, and the others still run.
    void send(Arguments... arguments) const
    {
        auto const snapshot = *m_listeners;
        for (auto const& entry : snapshot)
            contain_faults([&] { (*entry)(arguments...); });
    }

private:
    using list = std::vector<std::shared_ptr<listener>>;
    std::shared_ptr<list> m_listeners = std::make_shared<list>();
};

} // namespace engine
