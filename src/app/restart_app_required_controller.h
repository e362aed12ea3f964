#pragma once

#include "ui/centre_popup.h"

namespace velmora {

// Ends a run in which saving has been switched off: its only button quits the game.
class restart_app_required_controller : public centre_popup {
public:
    static constexpr auto layout = "app/restart_app_required_controller";
    using centre_popup::centre_popup;

    routine show_and_wait();

private:
    engine::button m_ok_button = child("m_ok_button");
};

} // namespace velmora
