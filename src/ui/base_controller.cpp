/*
 * Builds button bindings in layers: the guarded click adds a pause to the click with sound, which
 * adds the sound to the plain binding. The members do the same with the controller's own bag.
 */
#include "ui/base_controller.h"

#include "ui/sounder2.h"

namespace velmora {

void on_click_with_sound(engine::button const& button, subscriptions& bag, std::function<void()> handler)
{
    button_extensions::on_click(button, bag, [handler = std::move(handler)] {
        sounder2::instance().play_button_click();
        handler();
    });
}

void on_guarded_click(engine::button const& button, subscriptions& bag, std::function<void()> handler)
{
    on_click_with_sound(button, bag, [&bag, handler = std::move(handler)] {
        // The pause comes before the handler, so it already holds while the handler runs, and the
        // bag is not touched afterwards if the handler destroys its owner.
        bag.pause_for_seconds(base_controller::double_tap_seconds);
        handler();
    });
}

void base_controller::bind_silent(engine::button const& button, action handler)
{
    button_extensions::on_click(button, m_subscriptions, std::move(handler));
}

void base_controller::bind_click(engine::button const& button, action handler)
{
    on_click_with_sound(button, m_subscriptions, std::move(handler));
}

void base_controller::bind_guarded(engine::button const& button, action handler)
{
    on_guarded_click(button, m_subscriptions, std::move(handler));
}

} // namespace velmora
