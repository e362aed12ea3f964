#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

namespace velmora {

// One disaster on the card of the shared milestone, marked when it has done its part.
class group_milestone_item : public engine::component {
public:
    static constexpr std::string_view layout = "milestones_statistics/group_milestone_item";
    using component::component;

    void fill(engine::sprite const& icon, bool reached) const
    {
        m_disaster_icon.set(icon);
        m_reached.set_active(reached);
        m_not_reached.set_active(!reached);
    }

private:
    engine::object m_not_reached = child("m_not_reached");
    engine::object m_reached = child("m_reached");
    engine::image m_disaster_icon = child("m_disaster_icon");
};

} // namespace velmora
