#pragma once

#include "screens/widgets/refreshing_widget.h"
#include "screens/widgets/world_amount.h"
#include "ui/value_with_power_ui_controller.h"

namespace velmora {

// Keeps the ValueWithPower that it is placed on showing the amount named by its `source`.
class value_with_power_updater_controller : public refreshing_widget {
public:
    using refreshing_widget::refreshing_widget;

private:
    void refresh() override { m_value_with_power_ui_controller->set_big_number(current_value(m_type)); }

    world_amount m_type = world_amount_named(root().get_string("source"));
    engine::ref<value_with_power_ui_controller> m_value_with_power_ui_controller
        = engine::attach<value_with_power_ui_controller>(root());
};

} // namespace velmora
