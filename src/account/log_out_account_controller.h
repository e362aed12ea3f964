#pragma once

#include "ui/centre_popup.h"

namespace velmora {

// Logs out of an account that holds the player's progress: this device then starts over at its next launch.
class log_out_account_controller : public centre_popup {
public:
    static constexpr auto layout = "account/log_out_account_controller";
    using centre_popup::centre_popup;

    routine show_and_wait();

private:
    void log_out();

    engine::button m_log_out_button = child("m_log_out_button");
};

} // namespace velmora
