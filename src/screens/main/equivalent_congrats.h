#pragma once

#include "ui/centre_popup.h"

#include <string>

namespace velmora {

// Celebrates an equivalent that has just been passed. Only its button closes it.
class equivalent_congrats : public centre_popup {
public:
    static constexpr std::string_view layout = "screens/main/equivalent_congrats";
    using centre_popup::centre_popup;

    routine show_and_wait(std::string text, engine::sprite sprite);

private:
    engine::text m_message = child("m_message");
    engine::image m_image = child("m_image");
    engine::button m_ok = child("m_ok");
};

} // namespace velmora
