/*
 * Shows a message banner and hides it after five seconds or on a press, whichever comes first.
 * Both ways switch off m_holder and leave the component itself active.
 */
#include "screens/main/energy_level_notification.h"

namespace velmora {

energy_level_notification::energy_level_notification(engine::object root)
    : component(std::move(root))
{
    m_holder.listen("pressed", [holder = m_holder] { holder.set_active(false); }).keep();
}

void energy_level_notification::show(std::string_view message)
{
    set_active(true);
    m_message.set(message);
    m_holder.set_active(true);
    start_routine(hide_later());
}

engine::routine energy_level_notification::hide_later()
{
    constexpr double seconds_shown = 5;
    co_await engine::wait_seconds(seconds_shown);
    m_holder.set_active(false);
}

} // namespace velmora
