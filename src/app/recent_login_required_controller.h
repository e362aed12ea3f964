#pragma once

#include "ui/centre_popup.h"

namespace velmora {

// Tells the player that the account was not deleted, and to sign in again first.
class recent_login_required_controller : public centre_popup {
public:
    static constexpr auto layout = "app/recent_login_required_controller";
    using centre_popup::centre_popup;

    routine show_and_wait();

private:
    engine::button m_ok_button = child("m_ok_button");
};

} // namespace velmora
