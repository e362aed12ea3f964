#include "ui/base_controller.h"

#include "ui/sounder2.h"

namespace velmora {

void base_controller::bind_silent(engine::button const& button, action handler)
{
    button_extensions::on_click(button, m_subscriptions, std::move(handler));
}

void base_controller::bind_click(engine::button const& button, action handler)
{
    bind_silent(button, [handler = std::move(handler)] {
        sounder2::instance().play_button_click();
        handler();
    });
}

void base_controller::bind_guarded(engine::button const& button, action handler)
{
    bind_click(button, [this, handler = std::move(handler)] {
        m_subscriptions.pause_for_seconds(double_tap_seconds);
        handler();
    });
}

} // namespace velmora
