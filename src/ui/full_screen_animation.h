#pragma once

#include "engine/audio.h"
#include "ui/centre_popup.h"
#include "ui/sounder2.h"
#include "ui/window_of_kind.h"

#include <string_view>

namespace velmora {

// What sets one full-screen animation apart from the others: its layout, and the sound that it plays to.
struct full_screen_look {
    std::string_view layout;
    engine::audio_clip sounder2::* sound;
};

// Every full-screen animation of the game. Each has a type of its own, named like its layout.
namespace full_screen_looks {
inline constexpr full_screen_look create_power_crystals{
    "screens/main/create_power_crystals_animation", &sounder2::m_warp};
inline constexpr full_screen_look create_reality_crystals{
    "screens/main/create_reality_crystals_animation", &sounder2::m_warp};
inline constexpr full_screen_look time_travel{"screens/meta/time_travel_animation", &sounder2::m_time_travel};
inline constexpr full_screen_look time_warp{"screens/meta/time_warp_animation", &sounder2::m_warp};
inline constexpr full_screen_look black_hole{"shop/black_hole_animation", &sounder2::m_black_hole};
} // namespace full_screen_looks

// Covers the screen, takes no input, and plays its clip "show" to a sound. Its layout is a FullScreenAnimation.
class full_screen_animation : public centre_popup {
public:
    // Ends once the animation has faded out.
    routine show_and_wait();

protected:
    full_screen_animation(engine::object root, full_screen_look const& look);

private:
    engine::audio_clip const m_sound;
    engine::animator m_animator = child("m_animator");
};

} // namespace velmora
