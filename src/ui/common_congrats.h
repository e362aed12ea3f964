#pragma once

#include "ui/centre_popup.h"

namespace velmora {

// A message that the next touch closes.
class common_congrats : public centre_popup {
public:
    static constexpr auto layout = "ui/common_congrats";
    using centre_popup::centre_popup;

    // Shows the text in the scene's shared popup.
    static routine show_shared(std::string text);
    // Shows the text of the key in the shared popup, without waiting for it to be read.
    static void tell(std::string_view text_key);

    routine show_and_wait(std::string text);

private:
    engine::text m_message = child("m_message");
};

} // namespace velmora
