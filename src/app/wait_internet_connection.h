#pragma once

#include "ui/centre_popup.h"

namespace velmora {

// Blocks play for as long as the device has no connection.
class wait_internet_connection : public centre_popup {
public:
    static constexpr auto layout = "app/wait_internet_connection";
    using centre_popup::centre_popup;

    routine show_and_wait_connection();
};

} // namespace velmora
