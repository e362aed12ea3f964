#pragma once

#include "screens/meta/info_popup.h"

namespace velmora {

// Explains power crystals.
class power_crystal_info_controller : public info_popup {
public:
    static constexpr std::string_view layout = "screens/meta/power_crystal_info_controller";
    using info_popup::info_popup;

private:
    void bind_links() override;

    engine::button m_open_gec_button = child("m_open_gec_button");
    engine::button m_use_button = child("m_use_button");
};

} // namespace velmora
