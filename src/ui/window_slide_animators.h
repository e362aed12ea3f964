#pragma once

#include "engine/object.h"
#include "engine/routine.h"

// The entrance and exit of sliding panels. Each takes over from whichever is still running.
namespace velmora::window_slide_animators {

inline constexpr double slide_seconds = 0.2;

engine::routine popup(engine::object window, engine::object backdrop, bool appear, double maximum_fade);

} // namespace velmora::window_slide_animators
