/*
 * Runs the popup's cycle: show() binds, opens and connects the player's close, and hide() drops
 * the handlers before leaving.
 */
#include "ui/popup_controller.h"

#include "ui/sounder.h"

namespace velmora {

routine popup_controller::show(action on_shown)
{
    begin_showing();
    subscribe();
    co_await open();
    if (m_self_exit) {
        bind_silent(m_close_button, [this] {
            sounder::instance().play_button_click();
            raise_closed_by_user();
        });
        bind_backdrop([this] { raise_closed_by_user(); });
    }
    m_hide_when_closed = on_popup_closed_by_user([this] { close(); });
    if (on_shown)
        on_shown();
}

routine popup_controller::hide(action on_hidden)
{
    // The fresh signal also leaves m_hide_when_closed without effect, so show() connects it anew.
    m_closed_by_user = std::make_shared<engine::signal<>>();
    co_await disappear();
    if (on_hidden)
        on_hidden();
}

} // namespace velmora
