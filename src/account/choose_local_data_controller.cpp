/*
 * Runs the given action and then closes; closing the popup without confirming leaves the action
 * uncalled.
 */
#include "account/choose_local_data_controller.h"

namespace velmora {

routine choose_local_data_controller::show_and_wait(action on_use_local)
{
    begin_showing();
    bind_close();
    bind_guarded(m_use_button, [&] {
        on_use_local();
        close();
    });
    co_await open_and_wait();
}

} // namespace velmora
