#include "ui/popup_controller.h"

namespace velmora {

routine popup_controller::show(action on_shown)
{
    begin_showing();
    subscribe();
    co_await open();
    if (m_self_exit)
        bind_close();
    if (on_shown)
        on_shown();
}

} // namespace velmora
