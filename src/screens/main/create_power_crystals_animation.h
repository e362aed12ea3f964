#pragma once

#include "ui/full_screen_animation.h"

namespace velmora {

// Energy is pressed into a power crystal.
class create_power_crystals_animation final
    : public window_of_kind<full_screen_animation, full_screen_looks::create_power_crystals> {
public:
    using window_of_kind::window_of_kind;
};

} // namespace velmora
