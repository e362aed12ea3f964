#pragma once

#include "engine/object.h"
#include "engine/routine.h"

// The entrance and exit of centre popups. Each takes over from whichever is still running. The backdrop may be absent.
namespace velmora::popup_animation {

inline constexpr double show_seconds = 0.1;
inline constexpr double hide_seconds = 0.15;

engine::routine show(engine::object backdrop, engine::object window);
engine::routine hide(engine::object backdrop, engine::object window);

} // namespace velmora::popup_animation
