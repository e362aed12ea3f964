/*
 * Offers covering and uncovering the screen as two calls of one routine that differ only in a
 * flag.
 */
#pragma once

#include "ui/base_controller.h"

namespace velmora {

// Fades the whole screen to black and back.
class tint : public base_controller {
public:
    static constexpr auto layout = "ui/tint";
    using base_controller::base_controller;

    routine show(double duration, action on_ready = {}) { return fade(true, duration, std::move(on_ready)); }
    routine hide(double duration, action on_ready = {}) { return fade(false, duration, std::move(on_ready)); }

private:
    // Covering takes the opacity from 0 to 1 and leaves the object active; uncovering takes it
    // from 1 to 0 and then deactivates it.
    routine fade(bool covering, double duration, action on_ready);
};

} // namespace velmora
