#pragma once

#include "ui/centre_popup.h"

namespace velmora {

// Sells a pack of quick time warps for mind crystals. The pack is paid for and delivered once the popup has closed.
class warps_controller : public centre_popup {
public:
    static constexpr std::string_view layout = "screens/main/warps_controller";
    using centre_popup::centre_popup;

    routine show_and_wait();

private:
    void describe_pack();
    routine ask_to_buy();
    routine deliver();

    bool m_is_bought = false;

    engine::button m_buy_button = child("m_buy_button");
    engine::text m_message = child("m_message");
    engine::text m_price = child("m_price");
};

} // namespace velmora
