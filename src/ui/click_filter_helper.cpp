/*
 * Receives the taps on the filter and decides by their position whether the acceptable object gets
 * them as a click.
 */
#include "ui/click_filter_helper.h"

#include "engine/input.h"
#include "engine/widgets.h"

namespace velmora {

click_filter_helper::click_filter_helper(engine::object root)
    : component(std::move(root))
    , m_click_listener(this->root().listen("clicked", guard([this] { on_click(); })))
{
}

void click_filter_helper::on_click()
{
    if (!m_do_filtering) {
        forward_click();
    } else if (m_acceptable_object.contains(engine::input::position())) {
        forward_click();
        // The copy keeps the callback alive if it replaces or clears m_on_clicked while running.
        if (auto const callback = m_on_clicked)
            callback();
    }
}

void click_filter_helper::forward_click() const
{
    auto target = m_acceptable_object;
    // Climbs to the nearest object that can be pressed, so a label inside a button presses that
    // button.
    while (target && !target.has_property("interactable"))
        target = target.parent();
    engine::button(target).click();
}

} // namespace velmora
