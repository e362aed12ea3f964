#pragma once

#include "engine/audio.h"
#include "ui/centre_popup.h"

namespace velmora {

// Covers the screen, takes no input, and plays its clip "show" to a sound. Its layout is a FullScreenAnimation.
class full_screen_animation : public centre_popup {
public:
    // Ends once the animation has faded out.
    routine show_and_wait();

protected:
    full_screen_animation(engine::object root, engine::audio_clip sound);

private:
    engine::audio_clip const m_sound;
    engine::animator m_animator = child("m_animator");
};

} // namespace velmora
