#pragma once

#include "screens/meta/info_popup.h"

namespace velmora {

// Explains reality crystals.
class reality_crystal_info_controller : public info_popup {
public:
    static constexpr std::string_view layout = "screens/meta/reality_crystal_info_controller";
    using info_popup::info_popup;

private:
    void bind_links() override;

    engine::button m_create_crystals_button = child("m_create_crystals_button");
    engine::button m_use_button = child("m_use_button");
};

} // namespace velmora
