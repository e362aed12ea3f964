#pragma once

#include "ui/base_controller.h"

namespace velmora {

// The dimmed backdrop of a window. It turns a tap into an action and tells the game that something covers the screen.
class background_controller : public base_controller {
public:
    // The late-frame order of every backdrop. Whoever clears the flag below has to come earlier.
    static constexpr int late_order = 100;

    // Whether any backdrop was active at the end of the last frame. The main screen clears it in its late callback.
    static bool& any_active();

    using base_controller::base_controller;

    void subscribe(subscriptions& bag, action on_click);

    double m_maximum_fade = root().get_number("maximumFade");

private:
    void on_late_frame() override { any_active() = true; }
    int order() const override { return late_order; }
};

} // namespace velmora
