#pragma once

#include "ui/centre_popup.h"

namespace velmora {

// Thanks the player for a store purchase, until the next touch.
class thanks_for_purchasing : public centre_popup {
public:
    static constexpr std::string_view layout = "shop/thanks_for_purchasing";
    using centre_popup::centre_popup;

    routine show_and_wait(action on_ready);
};

} // namespace velmora
