#pragma once

#include "ui/full_screen_animation.h"

namespace velmora {

// Crystals are fused into a reality crystal.
class create_reality_crystals_animation final
    : public window_of_kind<full_screen_animation, full_screen_looks::create_reality_crystals> {
public:
    using window_of_kind::window_of_kind;
};

} // namespace velmora
