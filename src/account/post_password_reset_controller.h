#pragma once

#include "ui/notice_popup.h"

namespace velmora {

// Tells the player to look for the password-reset mail.
class post_password_reset_controller : public notice_popup {
public:
    static constexpr auto layout = "account/post_password_reset_controller";
    using notice_popup::notice_popup;
};

} // namespace velmora
