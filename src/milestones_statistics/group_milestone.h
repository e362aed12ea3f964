#pragma once

#include "common/helpers_scene.h"
#include "model/balance_tables.h"
#include "ui/base_controller.h"

namespace velmora {

// The card of the next milestone that all disasters reach together. It is hidden when there is none left.
class group_milestone : public base_controller {
public:
    using base_controller::base_controller;

    // Null when all are reached.
    static balance_tables::all_levels_reward const* get_group_milestone();
    static int get_number_of_goals_reached();

    void fill();

private:
    engine::object m_disasters = child("m_disasters");
    helpers::game_object_list m_items;
    engine::text m_goal_desc = child("m_goal_desc");
    engine::text m_unlocked = child("m_unlocked");
    engine::button m_button = child("m_button");
};

} // namespace velmora
