#pragma once

#include "ui/panel_animators.h"

namespace velmora {

// The bottom-panel windows slide up from below the screen and back down.
struct window_slide {
    static constexpr window_motion motion{.property = "slide", .shown = 0, .hidden = 1};
};
using window_slide_animators = panel_animators<window_slide>;

} // namespace velmora
