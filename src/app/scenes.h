#pragma once

// The names under which the composition root defines the game's scenes.
namespace velmora::scenes {

inline constexpr char startup[] = "startup";
inline constexpr char loading[] = "loading";
inline constexpr char game[] = "game";

} // namespace velmora::scenes
