#pragma once

#include "ui/centre_popup.h"

namespace velmora {

// Tells the player that nothing on the device opened an address, and offers it to copy, so that it can be opened
// elsewhere.
class unopened_address_controller : public centre_popup {
public:
    static constexpr auto layout = "ui/unopened_address_controller";
    using centre_popup::centre_popup;

    routine show(std::string address);

    // What a player can paste: a mail address without the subject and body that the link fills in.
    static std::string readable(std::string const& address);

private:
    engine::text m_address = child("m_address");
    engine::button m_copy_address = child("m_copy_address");
    engine::object m_copied = child("m_copied");
    engine::button m_ok_button = child("m_ok_button");
};

} // namespace velmora
