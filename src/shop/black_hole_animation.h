#pragma once

#include "ui/full_screen_animation.h"

namespace velmora {

// The black hole gives up its energy, across the whole screen.
class black_hole_animation final : public window_of_kind<full_screen_animation, full_screen_looks::black_hole> {
public:
    using window_of_kind::window_of_kind;
};

} // namespace velmora
