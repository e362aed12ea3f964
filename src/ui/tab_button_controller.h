#pragma once

#include "common/subscriptions.h"
#include "engine/component.h"

namespace velmora {

// One TabButton. The other tabs of its group are its siblings, and it shows its `page` while it is selected.
class tab_button_controller : public engine::component {
public:
    using component::component;

    // The tab makes no sound of its own.
    void subscribe(subscriptions& bag, std::function<void(bool)> on_state_changed = {});
    void select();
    void change_state(bool value);
    bool is_selected() const { return m_selectd; }

private:
    bool m_selectd = false;
    std::function<void(bool)> m_on_state_changed;
    engine::object m_controlled_tab_object = root().get_object("page");
};

} // namespace velmora
