/*
 * Runs a countdown of blockDuration seconds that restarts on enabling, and lifts the blocker when
 * it reaches zero.
 */
#include "ui/button_blocker_with_counter_controller.h"

#include "engine/clock.h"

#include <cmath>

namespace velmora {

void button_blocker_with_counter_controller::on_enable()
{
    m_counter_value = m_block_duration;
    on_frame();
}

void button_blocker_with_counter_controller::on_frame()
{
    // Rounding up shows 2.1 seconds as 3, so 0 does not appear while time is left.
    m_counter_text.set(std::to_string(std::llround(std::ceil(m_counter_value))));
    m_counter_value -= engine::time::delta();
    m_round_fill.set_fill(m_counter_value / m_block_duration);
    m_blocker.set_active(m_counter_value > 0);
}

} // namespace velmora
