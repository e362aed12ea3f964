#pragma once

#include "ui/centre_popup.h"
#include "ui/unopened_address_controller.h"

namespace velmora {

// Asks a new player to accept the terms and the privacy policy. There is no other way past it.
class accept_privacy_and_terms_controller : public centre_popup {
public:
    static constexpr auto layout = "app/accept_privacy_and_terms_controller";
    using centre_popup::centre_popup;

    routine show_and_wait();

private:
    engine::button m_accept_button = child("m_accept_button");
    engine::button m_policy_link = child("m_policy_link");
    link_opener m_links{root().parent()};
};

} // namespace velmora
