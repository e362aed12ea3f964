/*
 * Turns the frame's touches into queued events, which late_update sends to subscribers in the
 * order they were added.
 */
#include "common/events.h"

#include "engine/input.h"

#include <utility>

namespace velmora {

void events::add_touches()
{
    auto const& touches = engine::input::touches();
    for (auto const& touch : touches) {
        if (touch.state == engine::input::phase::began)
            add_event(begin_touch_event(touch.position));
        else if (touch.state == engine::input::phase::ended)
            add_event(end_touch_event(touch.position));
    }
    if (!touches.empty())
        add_event(touching_event(touches.back().position));
}

void events::late_update()
{
    // The queue is emptied before sending, so events added by a subscriber wait for the next call
    // and cannot disturb this loop.
    for (auto const& queued : std::exchange(m_events, {}))
        on_event.send(queued);
}

} // namespace velmora
