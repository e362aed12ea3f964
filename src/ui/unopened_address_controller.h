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

// Opens an address for the player; where nothing on the device opens it, the notice above says so and offers it to
// copy, so that no such tap goes unanswered.
class link_opener {
public:
    explicit link_opener(engine::object popups)
        : m_notice(std::move(popups))
    {
    }
    void open(std::string const& address) const;

private:
    engine::lazy<unopened_address_controller> m_notice;
};

} // namespace velmora
