/*
 * Keeps an owner's bindings in a shared block and walks through them to start or stop them. Adding
 * and clearing raise a revision number, by which a walk notices that the list changed under it. A
 * walk shares ownership of the block, whereas a delayed resume only holds a weak pointer and so
 * does not prolong its life.
 */
#include "common/subscriptions.h"

#include "engine/routine.h"

#include <stdexcept>
#include <utility>
#include <vector>

struct subscriptions::contents {
    void walk(void (subscription::*step)())
    {
        const unsigned revision_at_start = revision;
        for (std::size_t i = 0; i < bindings.size(); ++i) {
            // The copy keeps the binding alive should its own action empty the bag.
            const auto binding = bindings[i];
            (*binding.*step)();
            if (revision != revision_at_start)
                throw std::logic_error("A bag of subscriptions was changed during its own walk.");
        }
    }

    void clear()
    {
        ++revision;
        // The member is already empty when the bindings are destroyed at the end of the scope, so
        // a stop action that reaches this block finds no half-destroyed list.
        const auto dropped = std::exchange(bindings, {});
    }

    static engine::routine resume_later(std::weak_ptr<contents> bag, float seconds)
    {
        co_await engine::wait_seconds(seconds);
        if (const auto alive = bag.lock())
            alive->walk(&subscription::start);
    }

    std::vector<std::shared_ptr<subscription>> bindings;
    unsigned revision = 0;
};

subscriptions::subscriptions()
    : m_contents(std::make_shared<contents>())
    , m_lifetime(std::make_shared<bool>())
{
}

subscriptions::~subscriptions()
{
    // Each binding stops as it is destroyed.
    m_contents->clear();
}

void subscriptions::add(subscription binding)
{
    ++m_contents->revision;
    m_contents->bindings.push_back(std::make_shared<subscription>(std::move(binding)));
}

void subscriptions::start()
{
    // The temporary pointer lasts until the walk has returned, even if an action destroys the bag.
    std::shared_ptr(m_contents)->walk(&subscription::start);
}

void subscriptions::pause()
{
    std::shared_ptr(m_contents)->walk(&subscription::stop);
}

void subscriptions::cancel()
{
    // Stopping first lets an error from an action reach the caller, while one raised during
    // destruction is only logged. After such an error the bindings stay in the bag.
    pause();
    m_contents->clear();
}

void subscriptions::pause_for_seconds(float seconds)
{
    pause();
    engine::start(contents::resume_later(m_contents, seconds));
}
