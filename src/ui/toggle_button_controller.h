#pragma once

#include "common/ui_bindings.h"
#include "engine/component.h"

namespace velmora {

// A ToggleRow. A tap only reports; the row shows whatever state it is given.
class toggle_button_controller : public engine::component {
public:
    using component::component;

    void subscribe(subscriptions& bag, std::function<void()> action) const
    {
        button_extensions::on_click(root(), bag, std::move(action));
    }
    void set_state(bool enabled) const { root().set_bool("checked", enabled); }
};

} // namespace velmora
