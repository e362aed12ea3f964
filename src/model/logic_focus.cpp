#include "model/logic.h"

#include "common/routine_runner.h"
#include "model/live.h"

namespace velmora {

void logic::on_lost_focus()
{
    const auto now = live::now();
    live::world().begin_absence(now);
    live::document().system.last_open_time = now;
    m_can_tick = false;
    ++m_focus_losses;
    live::save();
}

void logic::on_focus_restored()
{
    routine_runner::execute(on_focus_restored_async());
}

engine::routine logic::on_focus_restored_async()
{
    const int losses_before = m_focus_losses;
    co_await clock_hooks::get().resynchronize();
    // If the player has left again meanwhile, it is for the next return to restart the model.
    if (m_focus_losses == losses_before)
        m_can_tick = true;
}

engine::routine logic::wait_internet()
{
    if (!clock_hooks::get().is_connected()) {
        live::save();
        co_await screen_hooks::get().wait_for_connection();
    }
    co_await engine::next_frame();
}

engine::routine logic::wait_internet_loop()
{
    while (true)
        co_await wait_internet();
}

} // namespace velmora
