#pragma once

#include "ui/full_screen_animation.h"
#include "ui/sounder2.h"

namespace velmora {

// The black hole gives up its energy, across the whole screen.
class black_hole_animation : public full_screen_animation {
public:
    static constexpr std::string_view layout = "shop/black_hole_animation";

    explicit black_hole_animation(engine::object root)
        : full_screen_animation(std::move(root), sounder2::instance().m_black_hole)
    {
    }
};

} // namespace velmora
