#pragma once

#include <functional>

// One binding: an action that attaches a handler and one that detaches it. It is live from its construction
// and stops when it is destroyed.
class subscription {
public:
    subscription(std::function<void()> on_start, std::function<void()> on_stop);
    subscription(subscription&& other) noexcept;
    subscription& operator=(subscription&&) = delete;
    ~subscription();

    void start() { switch_to(true, m_on_start); }
    void stop() { switch_to(false, m_on_stop); }
    bool is_started() const { return m_started; }

private:
    void switch_to(bool started, const std::function<void()>& action);

    std::function<void()> m_on_start;
    std::function<void()> m_on_stop;
    bool m_started = false;
    bool m_switching = false;
};
