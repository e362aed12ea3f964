#pragma once

#include "ui/full_screen_animation.h"

namespace velmora {

// The clock runs backwards and the universe starts anew.
class time_travel_animation final : public window_of_kind<full_screen_animation, full_screen_looks::time_travel> {
public:
    using window_of_kind::window_of_kind;
};

} // namespace velmora
