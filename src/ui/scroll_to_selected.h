#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

namespace velmora {

// Glides a ScrollList to one of its rows, and tells whether a row is out of view. Only direct children of the list's
// content count as rows. A row that is out of view by less than `bias` is still visible.
class scroll_to_selected : public engine::component {
public:
    using component::component;

    void move_to(engine::object row) { m_selected = std::move(row); }
    bool is_stopped() const { return !m_selected; }

    bool is_object_visible(engine::object const& row, double bias) const;
    bool is_object_hidden_up(engine::object const& row, double bias) const;
    bool is_object_hidden_down(engine::object const& row, double bias) const;
    bool is_object_hidden(engine::object const& row, double bias) const;

    engine::scroll_view const m_view = root();

private:
    void on_frame() override;
    bool is_row(engine::object const& candidate) const { return candidate && candidate.parent() == m_view.content(); }

    engine::object m_selected;
};

} // namespace velmora
