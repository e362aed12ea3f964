/*
 * Shows the popup until OK, which is bound only after the entrance ends.
 */
#include "ui/notice_popup.h"

namespace velmora {

routine notice_popup::show_and_wait()
{
    begin_showing();
    co_await appear();
    bind_guarded(m_ok_button, [this] { close(); });
    co_await wait_until_closed();
    co_await disappear();
}

} // namespace velmora
