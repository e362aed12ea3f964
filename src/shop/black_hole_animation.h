#pragma once

#include "ui/centre_popup.h"

namespace velmora {

// The black hole gives up its energy, across the whole screen.
class black_hole_animation : public centre_popup {
public:
    static constexpr std::string_view layout = "shop/black_hole_animation";
    using centre_popup::centre_popup;

    routine show_and_wait();

private:
    engine::animator m_animator = child("m_animator");
};

} // namespace velmora
