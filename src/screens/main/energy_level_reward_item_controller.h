#pragma once

#include "engine/component.h"
#include "engine/widgets.h"
#include "model/balance_tables.h"

namespace velmora {

// The crystals that a milestone of all disasters pays, dimmed once they have been paid.
class energy_level_reward_item_controller : public engine::component {
public:
    static constexpr std::string_view layout = "screens/main/energy_level_reward_item_controller";
    using component::component;

    void fill(balance_tables::all_levels_reward const& reward) const;

private:
    engine::text m_desc = child("m_desc");
    engine::object m_mc_icon = child("m_mc_icon");
    engine::object m_pc_icon = child("m_pc_icon");
    engine::object m_canvas_group = root();
};

} // namespace velmora
