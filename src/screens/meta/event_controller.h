#pragma once

#include "screens/meta/event_goal_item_controller.h"
#include "ui/centre_popup.h"
#include "ui/row_list.h"

namespace velmora {

// The goals of the timed event. The events are switched off, so nothing gives its rows a goal yet.
class event_controller : public centre_popup {
public:
    static constexpr std::string_view layout = "screens/meta/event_controller";
    using centre_popup::centre_popup;

    routine show_and_wait()
    {
        begin_showing();
        bind_close(close_sound::none);
        m_items->fill<event_goal_item_controller>(goal_count, goal_count, [](auto&, int) {});
        co_await open_and_wait();
    }

private:
    static constexpr int goal_count = 4;

    engine::ref<row_list> m_items = child<row_list>("m_items");
};

} // namespace velmora
