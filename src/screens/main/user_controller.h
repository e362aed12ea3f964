#pragma once

#include "screens/main/energy_level_item_controller.h"
#include "ui/sliding_window.h"

namespace velmora {

// The player's panel: each disaster's next milestone and its level. No button of the game opens it.
class user_controller : public sliding_window {
public:
    static constexpr std::string_view layout = "screens/main/user_controller";
    using sliding_window::sliding_window;

    routine show()
    {
        begin_showing();
        bind_close();
        energy_level_item_controller::fill_list(m_items, energy_level_item_controller::next_level::shown);
        co_await open();
    }

private:
    engine::ref<row_list> m_items = child<row_list>("m_items");
};

} // namespace velmora
