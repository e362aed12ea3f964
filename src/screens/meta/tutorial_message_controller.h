#pragma once

#include "common/ui_bindings.h"
#include "engine/component.h"
#include "ui/sounder2.h"

namespace velmora {

// One of the guide's speeches, which stays until the player confirms it.
class tutorial_message_controller : public engine::component {
public:
    using component::component;

    routine show_and_wait()
    {
        set_active(true);
        co_await wait_button(m_ok_button);
        sounder2::instance().play_button_click();
        hide();
    }
    void hide() const { set_active(false); }

private:
    engine::button m_ok_button = child("m_ok_button");
};

} // namespace velmora
