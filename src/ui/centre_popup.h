#pragma once

#include "ui/window_controller.h"

namespace velmora {

// A window that comes to the front and grows out of the middle of the screen. Its layout is a CentrePopup.
class centre_popup : public window_controller {
public:
    using window_controller::window_controller;

private:
    routine animate(bool appearing) override;
};

} // namespace velmora
