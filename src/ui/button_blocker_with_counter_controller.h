#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

namespace velmora {

// Counts down on a CountdownCover, from the start whenever it becomes active, and then lets taps through.
class button_blocker_with_counter_controller : public engine::component {
public:
    using component::component;

private:
    void on_enable() override;
    void on_frame() override;

    engine::object m_blocker = child("m_blocker");
    engine::text m_counter_text = child("m_counter_text");
    engine::bar m_round_fill = child("m_round_fill");
    double m_counter_value = 0;
    double m_block_duration = root().get_number("blockDuration");
};

} // namespace velmora
