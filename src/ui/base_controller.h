#pragma once

#include "common/ui_bindings.h"
#include "engine/component.h"

namespace velmora {

// Bind a button through `bag`, as the controllers' `bind_click` and `bind_guarded` do through their own, for a bag
// that is paused or cancelled apart from the rest.
void on_click_with_sound(engine::button const& button, subscriptions& bag, std::function<void()> handler);
void on_guarded_click(engine::button const& button, subscriptions& bag, std::function<void()> handler);

// The base of screens, popups and rows: a component with one bag of bindings.
class base_controller : public engine::component {
public:
    using action = std::function<void()>;

    static constexpr float double_tap_seconds = 0.25F;

    using component::component;

    subscriptions m_subscriptions;

protected:
    // Each binds a button through m_subscriptions. The second also plays the click; the third plays it and pauses all
    // the bindings for a moment, so that a double tap counts once.
    void bind_silent(engine::button const& button, action handler);
    void bind_click(engine::button const& button, action handler);
    void bind_guarded(engine::button const& button, action handler);
};

} // namespace velmora
