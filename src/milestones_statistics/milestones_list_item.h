/*
 * Declares an entry of the milestone list and the plain data it is filled from, which the list
 * prepares before it creates the items.
 */
#pragma once

#include "ui/base_controller.h"

#include <string>

namespace velmora {

// One milestone in the list: its disaster's picture once it is reached, and a lock until then.
class milestones_list_item : public base_controller {
public:
    static constexpr std::string_view layout = "milestones_statistics/milestones_list_item";
    using base_controller::base_controller;

    struct milestone {
        engine::sprite icon;
        int level = 0;
        // Not shown by the item; the list displays it for the selected milestone.
        std::string description;
        // Both flags stand for crystals still to be paid, so they are false once the level is
        // paid.
        bool pays_mind_crystals = false;
        bool pays_power_crystals = false;
    };

    void fill(milestone const& shown, bool reached, action on_click);
    void select(bool selected) const { m_selected.set_active(selected); }

private:
    engine::image m_icon = child("m_icon");
    engine::image m_lock_image = child("m_lock_image");
    engine::text m_level = child("m_level");
    engine::button m_button = child("m_button");
    engine::object m_selected = child("m_selected");
    engine::object m_mind_crystal = child("m_mind_crystal");
    engine::object m_power_crystal = child("m_power_crystal");
};

} // namespace velmora
