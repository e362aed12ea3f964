/*
 * Declares a sliding window with two tabs, a reset area and a list of milestones. show fills the
 * tabs anew on each call, and hide replaces that of the base to add what follows closing.
 */
#pragma once

#include "milestones_statistics/milestones_list_controller.h"
#include "milestones_statistics/milestones_tab.h"
#include "milestones_statistics/statistics_tab.h"
#include "ui/sliding_window.h"
#include "ui/tab_button_controller.h"

namespace velmora {

// The window of the milestones and the statistics, from which a finished universe can also be reset.
class achievements_controller : public sliding_window {
public:
    static constexpr std::string_view layout = "milestones_statistics/achievements_controller";

    explicit achievements_controller(engine::object root);

    routine show();
    routine hide() override;

    // Public, so code outside the window can reach the list; its parent is the popups layer passed
    // in the constructor, not this window.
    engine::lazy<milestones_list_controller> m_milestones_list_controller;

private:
    void offer_reset();

    // The members from here on are looked up by name during construction, after the base has
    // received the root. Renaming a child in the layout means changing its string here.
    engine::ref<milestones_tab> m_milestones = child<milestones_tab>("m_milestones");
    engine::ref<statistics_tab> m_statistics = child<statistics_tab>("m_statistics");
    engine::ref<tab_button_controller> m_tab_button_levels = child<tab_button_controller>("m_tab_button_levels");
    engine::ref<tab_button_controller> m_tab_button_statistics
        = child<tab_button_controller>("m_tab_button_statistics");
    engine::object m_reset_world_holder = child("m_reset_world_holder");
    engine::button m_reset_world_button = child("m_reset_world_button");
    engine::text m_reset_world_lable = child("m_reset_world_lable");
};

} // namespace velmora
