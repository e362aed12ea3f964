/*
 * Shows a popup whose button quits the game; no close button is bound here.
 */
#include "app/restart_app_required_controller.h"

#include "engine/device.h"

namespace velmora {

routine restart_app_required_controller::show_and_wait()
{
    begin_showing();
    co_await appear();
    bind_guarded(m_ok_button, engine::device::quit);
    co_await wait_until_closed();
}

} // namespace velmora
