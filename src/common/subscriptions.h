#pragma once

#include "common/subscription.h"

#include <memory>

// The bindings of one owner, which it pauses, resumes or drops in one step. A destroyed bag cancels itself.
// Changing a bag from an action that one of its own walks runs makes that walk throw std::logic_error.
class subscriptions {
public:
    subscriptions();
    subscriptions(const subscriptions&) = delete;
    subscriptions& operator=(const subscriptions&) = delete;
    ~subscriptions();

    void add(subscription binding);
    void start();
    void pause();
    void cancel();

    // Pauses now and resumes after that much game time, if the bag still exists by then.
    void pause_for_seconds(float seconds);

    // Expires with the bag, so that a delivery under way can skip the handlers of an owner that is gone.
    std::weak_ptr<const void> lifetime() const { return m_lifetime; }

private:
    struct contents;

    // Shared with a walk under way, because one of its actions may destroy the bag.
    std::shared_ptr<contents> m_contents;
    std::shared_ptr<const void> m_lifetime;
};
