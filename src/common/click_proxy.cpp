/*
 * Tracks one press at a time through the pressed, moved and released signals, and calls on_click
 * on release if the pointer stayed near the press.
 */
#include "common/click_proxy.h"

#include <utility>

namespace kaldrune2 {

namespace {

constexpr float drag_threshold = 10;

} // namespace

math::vector2 click_proxy::pointer() const
{
    return {static_cast<float>(root().get_number("mouseX")), static_cast<float>(root().get_number("mouseY"))};
}

void click_proxy::on_pointer_down()
{
    m_is_down = true;
    m_dragged = false;
    m_pressed_at = pointer();
}

void click_proxy::on_pointer_moved()
{
    // Once set, this stays set until the next press, so dragging away and back is no click. A
    // distance of exactly 10 still counts as one.
    m_dragged = m_dragged || math::distance(m_pressed_at, pointer()) > drag_threshold;
}

void click_proxy::on_pointer_up()
{
    if (std::exchange(m_is_down, false) && !m_dragged && on_click)
        on_click();
}

} // namespace kaldrune2
