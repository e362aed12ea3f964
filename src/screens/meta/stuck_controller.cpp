/*
 * Offers a reset in the first universe and holds the model paused from before the popup opens
 * until it starts to close.
 */
#include "screens/meta/stuck_controller.h"

#include "model/live.h"
#include "model/logic.h"

namespace velmora {

bool stuck_controller::show_reset_if_stuck()
{
    return live::tunables().show_reset_stuck_button_in_menu && live::common().world_index == 0
        && !live::world().is_game_over && !live::common().tutorial;
}

routine stuck_controller::show()
{
    begin_showing();
    bind_close();
    bind_click(m_reset, [this] {
        live::model().on_reset_on_stuck();
        close();
    });
    live::model().m_paused = true;
    co_await open();
    co_await next_frame();
}

routine stuck_controller::hide()
{
    // Lifted before the wait, so the closing animation doesn't prolong the pause.
    live::model().m_paused = false;
    co_await disappear();
}

} // namespace velmora
