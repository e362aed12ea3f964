#pragma once

#include "common/subscriptions.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The subscribers of one value or stream. A delivery calls those who were subscribed when it began, in order.
// Subscribers belong to the object that they were bound to, so a copy starts with none.
template <typename T>
class callback_list {
public:
    using callback = std::function<void(const T&)>;

    callback_list() = default;
    callback_list(const callback_list&) {}
    callback_list& operator=(const callback_list&) { return *this; }

    void bind(subscriptions& bag, callback action)
    {
        if (!m_current)
            m_current = std::make_shared<snapshot>(std::make_shared<const entries>());
        const std::weak_ptr<snapshot> list = m_current;
        const auto bound = std::make_shared<const entry>(entry{std::move(action), bag.lifetime()});
        bag.add(subscription([=] { set_listed(list, bound, true); }, [=] { set_listed(list, bound, false); }));
    }

    // Takes its own copy of the value, because a subscriber may change or destroy the original.
    void call(T value) const // NOLINT(performance-unnecessary-value-param): the copy is the point.
    {
        if (!m_current)
            return;
        const snapshot subscribers = *m_current;
        for (const auto& subscriber : *subscribers) {
            if (!subscriber->owner.expired())
                subscriber->action(value);
        }
    }

private:
    struct entry {
        callback action;
        std::weak_ptr<const void> owner;
    };
    using entries = std::vector<std::shared_ptr<const entry>>;
    using snapshot = std::shared_ptr<const entries>;

    static void set_listed(const std::weak_ptr<snapshot>& list, const std::shared_ptr<const entry>& bound, bool listed)
    {
        const auto current = list.lock();
        if (!current)
            return;
        entries changed = **current;
        if (listed)
            changed.push_back(bound);
        else
            std::erase(changed, bound);
        *current = std::make_shared<const entries>(std::move(changed));
    }

    std::shared_ptr<snapshot> m_current;
};
