#pragma once

#include "common/stream.h"
#include "engine/object.h"
#include "engine/routine.h"

#include <memory>
#include <vector>

namespace velmora {

// The frame's raw touches, whichever widget took them. They are queued during the frame and delivered at its end.
class events {
public:
    struct event_base {
        virtual ~event_base() = default;
    };
    struct touch_event : event_base {
        explicit touch_event(engine::point at = {})
            : position(at)
        {
        }
        engine::point position;
    };
    struct begin_touch_event : touch_event {
        using touch_event::touch_event;
    };
    struct end_touch_event : touch_event {
        using touch_event::touch_event;
    };
    struct touching_event : touch_event {
        using touch_event::touch_event;
    };
    using event = std::shared_ptr<event_base const>;

    template <typename T>
    void add_event(T value)
    {
        m_events.push_back(std::make_shared<T const>(std::move(value)));
    }

    // Queues the events of what touch 0 did in this frame.
    void add_touches();
    void late_update();

    // Runs the action for every delivered event of kind T.
    template <typename T>
    void subscribe(subscriptions& bag, std::function<void()> action)
    {
        on_event.subscribe(bag, [action = std::move(action)](event const& delivered) {
            if (dynamic_cast<T const*>(delivered.get()))
                action();
        });
    }

    // Ends once an event of kind T has been delivered after this call.
    template <typename T>
    engine::wait_while wait()
    {
        auto const bag = std::make_shared<subscriptions>();
        auto const arrived = std::make_shared<bool>(false);
        subscribe<T>(*bag, [arrived] { *arrived = true; });
        return engine::wait_while([bag, arrived] { return !*arrived; });
    }

    stream<event> on_event;

private:
    std::vector<event> m_events;
};

} // namespace velmora
