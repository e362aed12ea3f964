#pragma once

#include "ui/panel_animators.h"

namespace velmora {

// The twin of the sliding windows' animation for a panel that fades in and out in its place. No window uses it.
struct window_fade {
    static constexpr window_motion motion{.property = "opacity", .shown = 1, .hidden = 0};
};
using window_animators = panel_animators<window_fade>;

} // namespace velmora
