#pragma once

#include "engine/future.h"
#include "engine/object.h"

namespace engine {

// The stage is this wide, and as high as the window's shape makes it, but never lower than the minimum.
constexpr double stage_width = 450;
constexpr double stage_minimum_height = 800;

// A text of a layout is drawn no smaller than this many pixels, and needs no more than this size to be: a window as
// small as the smallest phone's, which would scale the stage down further, gets a narrower or lower stage instead.
constexpr double smallest_text_size = 14;
constexpr double smallest_text_pixels = 12;
constexpr double smallest_window_width = 360;
constexpr double smallest_window_height = 640;

// The layers of the window, back to front.
object surround_root(); // The whole window, seen beside the stage when the window is wide.
object scene_root(); // Replaced by every load.
object persistent_root(); // Kept across loads.
object system_root(); // The sheets of the platform's services, above all of the game.

// Moves the object under the persistent root.
void keep_across_scenes(object const&);

void define_scene(std::string name, std::function<void(object const& root)> build);

// On a later frame, destroys the current scene and builds the named one.
future<> load_scene(std::string name);
std::string const& current_scene();

// What the layouts read as `Stage.world` and `Stage.accent`.
void set_stage_world(int index);
void set_stage_accent(color);

} // namespace engine
