#pragma once

#include "ui/centre_popup.h"

namespace velmora {

// The explanation that a window's info button opens.
class common_info_controller : public centre_popup {
public:
    static constexpr auto layout = "ui/common_info_controller";
    using centre_popup::centre_popup;

    routine show(std::string title, std::string text);

private:
    engine::text m_title = child("m_title");
    engine::text m_text = child("m_text");
};

} // namespace velmora
