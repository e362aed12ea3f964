#pragma once

#include "shop/offer_popup.h"

namespace velmora {

// The one fixed pack that is offered to new players. It stays open after the offer has ended.
class first_time_buyer_special_offer_controller : public offer_popup {
public:
    static constexpr std::string_view layout = "shop/first_time_buyer_special_offer_controller";
    using offer_popup::offer_popup;

    routine show_and_wait();

private:
    void on_frame() override;

    engine::object m_first_time_image = child("m_first_time_image");
};

} // namespace velmora
