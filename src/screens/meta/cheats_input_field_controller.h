#pragma once

#include "ui/centre_popup.h"

namespace velmora {

// Asks the developer for one number.
class cheats_input_field_controller : public centre_popup {
public:
    static constexpr std::string_view layout = "screens/meta/cheats_input_field_controller";
    using centre_popup::centre_popup;

    // Calls back before the hide animation, with what was typed, or with the empty text when it is dismissed.
    routine show_and_wait(std::string title, std::function<void(std::string const&)> on_result);

private:
    engine::input_field m_input_field = child("m_input_field");
    engine::button m_done = child("m_done");
    engine::text m_title = child("m_title");
};

} // namespace velmora
