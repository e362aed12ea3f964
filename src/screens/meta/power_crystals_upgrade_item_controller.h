#pragma once

#include "engine/widgets.h"
#include "screens/widgets/refreshing_widget.h"

namespace velmora {

// Shows how far the power-crystal upgrade has come and what its next step gives. The page that holds it does the
// buying.
class power_crystals_upgrade_item_controller : public refreshing_widget {
public:
    using refreshing_widget::refreshing_widget;

    engine::button const m_use_pc_button = child("m_use_pc_button");

private:
    void refresh() override;

    engine::text m_pc_price = child("m_pc_price");
    engine::text m_current_multiplier = child("m_current_multiplier");
    engine::text m_next_upgrade_info = child("m_next_upgrade_info");
    engine::text m_next_upgrade_info_2 = child("m_next_upgrade_info_2");
    engine::bar m_progress = child("m_progress");
};

} // namespace velmora
