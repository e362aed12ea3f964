#pragma once

#include "ui/base_controller.h"

namespace velmora {

// A disaster's way to its next milestone. A tap lists all of its milestones.
class disaster_milestone_item : public base_controller {
public:
    static constexpr std::string_view layout = "milestones_statistics/disaster_milestone_item";
    using base_controller::base_controller;

    // How many of its milestones the disaster's present level has reached.
    static int count_reached(int disaster_index);

    void fill(int disaster_index);

private:
    engine::image m_disaster_icon = child("m_disaster_icon");
    engine::bar m_progress_image = child("m_progress_image");
    engine::text m_level = child("m_level");
    engine::text m_current_unlocks = child("m_current_unlocks");
    engine::text m_description = child("m_description");
    engine::button m_button = child("m_button");
};

} // namespace velmora
