#pragma once

#include "ui/centre_popup.h"

namespace velmora {

// Lets a player who has spent the first universe into a dead end start it from scratch. The model stands still while
// it is open.
class stuck_controller : public centre_popup {
public:
    static constexpr std::string_view layout = "screens/meta/stuck_controller";
    using centre_popup::centre_popup;

    // Whether the offer holds.
    static bool show_reset_if_stuck();

    routine show();
    routine hide() override;

private:
    engine::button m_reset = child("m_reset");
};

} // namespace velmora
