/*
 * Makes parts of the main screen transparent while a window's panel lies wholly over them. update
 * shows all parts while windows move, and otherwise looks again only when is_stale finds a reason.
 * A look collects the panels, tests each part against them and remembers the covering windows,
 * which is_stale then watches.
 */
#include "screens/main/main_screen_cover.h"

#include "engine/clock.h"
#include "screens/main/disasters_controller.h"
#include "ui/window_controller.h"

#include <algorithm>

namespace velmora {

std::vector<opaque_panel> opaque_panels()
{
    std::vector<opaque_panel> panels;
    auto const& screen = *disasters_controller::instance;
    for (auto const* layer : {&screen.m_windows, &screen.m_popups}) {
        for (auto const& window : layer->children()) {
            // Inactive windows and those without an m_window child are passed over.
            if (auto const panel = window.active_self() ? window.find("m_window") : engine::object())
                panels.push_back({window, panel.bounds()});
        }
    }
    return panels;
}

// Shared edges count as covered, so a part exactly as large as the panel is hidden.
bool covers(engine::rect const& outer, engine::rect const& inner)
{
    return outer.x <= inner.x && outer.y <= inner.y && inner.x + inner.width <= outer.x + outer.width
        && inner.y + inner.height <= outer.y + outer.height;
}

main_screen_cover::main_screen_cover(std::vector<engine::object> parts)
{
    for (auto& each : parts)
        m_parts.push_back({std::move(each)});
}

void main_screen_cover::update()
{
    if (window_controller::moving_windows() > 0)
        return uncover_all();
    if (!is_stale())
        return;

    // Windows change size only with the stage, which a look now and then follows.
    constexpr double look_interval = 0.25;
    m_next_look = engine::time::now() + look_interval;
    m_looked_at_moves = window_controller::finished_moves();
    m_covering.clear();
    auto const panels = opaque_panels();
    for (auto& each : m_parts) {
        auto const bounds = each.item.bounds();
        // One panel must contain the whole part; two that cover it between them do not count.
        auto const cover
            = std::ranges::find_if(panels, [&](auto const& panel) { return covers(panel.bounds, bounds); });
        bool const hidden = cover != panels.end();
        if (hidden && std::ranges::count(m_covering, cover->window) == 0)
            m_covering.push_back(cover->window);
        // Alpha is set on a change alone, so a look that finds nothing new touches no part.
        if (std::exchange(each.hidden, hidden) != hidden)
            each.item.set_alpha(hidden ? 0 : 1);
    }
}

// A covering window that goes inactive counts at once, or the parts under it would stay
// transparent until the next timed look.
bool main_screen_cover::is_stale() const
{
    return m_looked_at_moves != window_controller::finished_moves() || engine::time::now() >= m_next_look
        || std::ranges::any_of(m_covering, [](auto const& window) { return !window.active_in_hierarchy(); });
}

void main_screen_cover::uncover_all()
{
    for (auto& each : m_parts) {
        if (std::exchange(each.hidden, false))
            each.item.set_alpha(1);
    }
    m_covering.clear();
    // Meant to match no count of finished moves, so that the first update after the movement looks
    // at once.
    m_looked_at_moves = -1;
}

} // namespace velmora
