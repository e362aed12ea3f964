#pragma once

namespace engine::detail {

// Starts Qt, once for the process, with the renderer that suits the machine.
void start_platform(bool on_screen);

// Moves QML's decorative animations on. They stand still unless this is called.
void advance_animations(double seconds);

} // namespace engine::detail
