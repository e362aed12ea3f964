#pragma once

#include "milestones_statistics/group_milestone.h"
#include "ui/base_controller.h"
#include "ui/row_list.h"

namespace velmora {

// The next milestone of each disaster and of all together, as they stand when the window opens.
class milestones_tab : public base_controller {
public:
    using base_controller::base_controller;

    void fill();

private:
    engine::ref<group_milestone> m_group_milestone = child<group_milestone>("m_group_milestone");
    engine::text m_current_progress = child("m_current_progress");
    engine::bar m_progress_bar = child("m_progress_bar");
    engine::object m_all_reached = child("m_all_reached");
    engine::ref<row_list> m_items = child<row_list>("m_items");
};

} // namespace velmora
