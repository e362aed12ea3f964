#include "ui/scroll_to_selected.h"

#include "engine/clock.h"

#include <algorithm>
#include <cmath>

namespace velmora {

constexpr double scroll_speed = 10;
// As a share of the whole way that the list can scroll.
constexpr double near_enough = 0.005;

bool scroll_to_selected::is_object_visible(engine::object const& row, double bias) const
{
    return is_row(row) && !is_object_hidden(row, bias);
}

bool scroll_to_selected::is_object_hidden_up(engine::object const& row, double bias) const
{
    return is_row(row) && row.get_number("y") + bias < m_view.offset();
}

bool scroll_to_selected::is_object_hidden_down(engine::object const& row, double bias) const
{
    return is_row(row)
        && row.get_number("y") + row.get_number("height") - bias > m_view.offset() + m_view.get_number("height");
}

bool scroll_to_selected::is_object_hidden(engine::object const& row, double bias) const
{
    return is_object_hidden_up(row, bias) || is_object_hidden_down(row, bias);
}

void scroll_to_selected::on_frame()
{
    if (!is_row(m_selected))
        return;
    // A list that cannot scroll shows its top.
    double const range = m_view.maximum_offset();
    if (range <= 0) {
        m_view.set_offset(0);
        m_selected = {};
        return;
    }
    // The list eases in and stops where the last step leaves it, a hair short of the target, so it never jumps.
    double const target = std::clamp(m_selected.get_number("y"), 0.0, range);
    double const offset = std::lerp(m_view.offset(), target, std::min(scroll_speed * engine::time::delta(), 1.0));
    m_view.set_offset(offset);
    if (std::abs(target - offset) < near_enough * range)
        m_selected = {};
}

} // namespace velmora
