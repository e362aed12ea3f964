/*
 * Selecting a tab switches it on, then switches off each sibling that carries the same component.
 * Both go through change_state, which updates the page, the layout's flag and the callback.
 */
#include "ui/tab_button_controller.h"

#include "common/ui_bindings.h"

namespace velmora {

void tab_button_controller::subscribe(subscriptions& bag, std::function<void(bool)> on_state_changed)
{
    // A later call replaces the callback, and an empty one means no report.
    m_on_state_changed = std::move(on_state_changed);
    button_extensions::on_click(root(), bag, guard([this] { select(); }));
}

void tab_button_controller::select()
{
    change_state(true);
    for (auto const& sibling : root().parent().children()) {
        if (auto const other = engine::find_component<tab_button_controller>(sibling); other && other.get() != this)
            other->change_state(false);
    }
}

void tab_button_controller::change_state(bool value)
{
    m_controlled_tab_object.set_active(value);
    root().set_bool("selected", value);
    // Stored before the callback runs, so is_selected already gives the new value inside it.
    m_selectd = value;
    // A copy, because the callback may subscribe anew.
    if (auto const callback = m_on_state_changed)
        callback(value);
}

} // namespace velmora
