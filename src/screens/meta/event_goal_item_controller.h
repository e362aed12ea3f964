#pragma once

#include "events/event_goal.h"
#include "ui/base_controller.h"

#include <cstddef>
#include <optional>

namespace velmora {

// One goal of the timed event: its progress, and a button that claims its points or removes it once it has expired.
// Goals are named by their place among the event's tasks, because a load replaces the records.
class event_goal_item_controller : public engine::component {
public:
    static constexpr std::string_view layout = "screens/meta/event_goal_item_controller";
    using component::component;

    void initialize(subscriptions& bag, std::size_t task_index, std::function<void()> on_claim);
    void update() const;

private:
    void on_frame() override;

    event_goal const* find_goal() const;
    void claim(std::function<void()> const& on_claim);
    void remove();
    void replace_old_goal_with_new_goal();
    routine play_replacement();

    engine::text m_desc_text = child("m_desc_text");
    engine::image m_icon = child("m_icon");
    engine::button m_claim_button = child("m_claim_button");
    engine::button m_remove_button = child("m_remove_button");
    engine::text m_progress_text = child("m_progress_text");
    engine::text m_expire_text = child("m_expire_text");
    engine::text m_reward_points = child("m_reward_points");
    engine::bar m_regular_progress_slider = child("m_regular_progress_slider");
    engine::bar m_special_progress_slider = child("m_special_progress_slider");
    engine::object m_animated_holder = child("m_animated_holder");
    engine::object m_to_claim_in_button_holder = child("m_to_claim_in_button_holder");
    std::optional<std::size_t> m_current_goal;
    bool m_pause_update_until_showing_new_goal = false;
};

} // namespace velmora
