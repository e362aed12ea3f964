#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

namespace velmora {

// One tab of the main screen's bottom panel. The layout raises its icon while the highlight shows.
class bottom_panel_button_controller : public engine::component {
public:
    explicit bottom_panel_button_controller(engine::object root);

    void select(bool state) const { m_selection_highlight.set_active(state); }
    // An unavailable tab is covered, and its cover takes the taps.
    void available(bool state) const { m_blocked.set_active(!state); }

    engine::button const m_button = child("m_button");

private:
    void on_start() override;

    engine::image m_icon = child("m_icon");
    engine::object m_selection_highlight = child("m_selection_highlight");
    engine::object m_blocked = child("m_blocked");
};

} // namespace velmora
