#pragma once

#include "engine/widgets.h"
#include "screens/widgets/refreshing_widget.h"

namespace velmora {

// The row that offers one disaster's reality-crystal upgrade. The page that holds it does the buying.
class reality_crystals_upgrade_item_controller : public refreshing_widget {
public:
    static constexpr std::string_view layout = "screens/meta/reality_crystals_upgrade_item_controller";

    reality_crystals_upgrade_item_controller(engine::object root, int disaster_index);

    engine::button const m_use_rc_button = child("m_use_rc_button");
    int const m_disaster_index;

private:
    void on_enable() override;
    void refresh() override;

    engine::image m_icon = child("m_icon");
    engine::text m_name = child("m_name");
    engine::text m_locked_description = child("m_locked_description");
    engine::text m_rc_price = child("m_rc_price");
};

} // namespace velmora
