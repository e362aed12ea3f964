#pragma once

#include "common/ui_bindings.h"
#include "engine/component.h"

namespace velmora {

// Reports the press and the release of a button separately.
class level_up_button_controller : public engine::component {
public:
    using component::component;

    void on_down(subscriptions& bag, std::function<void()> action) const
    {
        bind_connection(
            bag, [button = root(), action = std::move(action)] { return button.listen("pressed", action); });
    }
    // Replaces the earlier action.
    void on_up(std::function<void()> action) { m_on_up_action = root().listen("released", std::move(action)); }

private:
    engine::connection m_on_up_action;
};

} // namespace velmora
