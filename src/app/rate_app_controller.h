#pragma once

#include "ui/centre_popup.h"
#include "ui/unopened_address_controller.h"

namespace velmora {

// Asks for a rating in the store. A player who agrees is not asked again.
class rate_app_controller : public centre_popup {
public:
    static constexpr auto layout = "app/rate_app_controller";
    using centre_popup::centre_popup;

    routine show_and_wait();

private:
    void on_rate();

    engine::button m_rate_button = child("m_rate_button");
    link_opener m_links{root().parent()};
};

} // namespace velmora
