#pragma once

#include "ui/centre_popup.h"

namespace velmora {

// Covers the screen from the player's request for an ad until the ad, or the wait for one, is over.
class ad_opening_message_controller : public centre_popup {
public:
    static constexpr std::string_view layout = "shop/ad_opening_message_controller";
    using centre_popup::centre_popup;

    routine show() { return appear(); }
};

} // namespace velmora
