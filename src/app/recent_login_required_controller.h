#pragma once

#include "ui/notice_popup.h"

namespace velmora {

// Tells the player that the account was not deleted, and to sign in again first.
class recent_login_required_controller : public notice_popup {
public:
    static constexpr auto layout = "app/recent_login_required_controller";
    using notice_popup::notice_popup;
};

} // namespace velmora
