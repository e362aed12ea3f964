/*
 * Tweens the object's opacity to 1 or 0 and ends the routine after the same half second, without
 * changing whether the object is active.
 */
#pragma once

#include "engine/component.h"
#include "engine/tween.h"

namespace velmora {

// Fades its object in or out.
class image_fader_controller : public engine::component {
public:
    using component::component;

    engine::routine show() { return fade_to(1); }
    engine::routine hide() { return fade_to(0); }

private:
    static constexpr double fade_seconds = 0.5;

    engine::routine fade_to(double alpha)
    {
        engine::tween(root(), "opacity", alpha, fade_seconds);
        co_await engine::wait_seconds(fade_seconds);
    }
};

} // namespace velmora
