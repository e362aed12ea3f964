#pragma once

#include "ui/tab_button_controller.h"

namespace velmora {

// A tab that works by itself, with no screen to subscribe it. It starts as its layout's `selected` says.
class tab_switch_button : public tab_button_controller {
public:
    using tab_button_controller::tab_button_controller;

    void activate(bool value) { change_state(value); }

private:
    void on_start() override
    {
        activate(root().get_bool("selected"));
        subscribe(m_subscriptions);
    }

    subscriptions m_subscriptions;
};

} // namespace velmora
