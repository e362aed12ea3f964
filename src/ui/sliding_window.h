#pragma once

#include "ui/window_controller.h"

namespace velmora {

// A window that slides up from the bottom tab bar and keeps its place among its siblings. Its layout is a SlidingPanel.
class sliding_window : public window_controller {
public:
    using window_controller::window_controller;

private:
    routine animate(bool appearing) override;
};

} // namespace velmora
