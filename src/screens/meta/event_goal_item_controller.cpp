/*
 * Shows one goal of the event and animates its replacement. On each frame update refreshes the
 * row, with find_goal resolving the stored index anew. A claim or a removal clears that index,
 * saves and starts play_replacement, while m_pause_update_until_showing_new_goal holds back the
 * refresh until the slide is over.
 */
#include "screens/meta/event_goal_item_controller.h"

#include "common/helpers.h"
#include "common/localization.h"
#include "common/text_format.h"
#include "engine/tween.h"
#include "model/live.h"
#include "model/logic.h"

namespace velmora {

namespace {

constexpr double slide_seconds = 0.5;
// More than one full width, so the row clears its place: a width of 100 slides it to -120.
constexpr double slide_widths = 1.2;

// Empty for a goal that has no picture.
engine::sprite icon_of(event_goal const& goal)
{
    using enum event_goal::type;
    switch (goal.m_type) {
    case enter_event:
        return {"icons/event"};
    case money_in_business:
    case reach_level_in_business:
        // A goal tied to no disaster gets an empty sprite, because it has no index to look up.
        return goal.has_disaster() ? live::model().m_disasters[goal.m_business_index].icon : engine::sprite{};
    case money_upgrades_have:
        return {"icons/tab_upgrades"};
    case investors_have:
    case investors_earn:
        return {"icons/dark_energy"};
    case watch_ad:
        return {"icons/ad_boost"};
    case money_spend:
    case claim_money:
    case business_earn:
        return {"icons/energy"};
    default:
        return {};
    }
}

std::string describe_expiry(std::int64_t seconds_left)
{
    // Zero seconds left already counts as expired.
    if (seconds_left <= 0)
        return localization::localize("EXPIRED");
    return format_text(localization::localize("EXPIRES_IN_X"), helpers::seconds_to_formated_time(seconds_left));
}

} // namespace

void event_goal_item_controller::initialize(subscriptions& bag, std::size_t task_index, std::function<void()> on_claim)
{
    m_current_goal = task_index;
    update();
    button_extensions::on_click(
        m_claim_button, bag, guard([this, on_claim = std::move(on_claim)] { claim(on_claim); }));
    button_extensions::on_click(m_remove_button, bag, guard([this] { remove(); }));
}

void event_goal_item_controller::update() const
{
    auto const* goal = find_goal();
    if (!goal)
        return;

    m_desc_text.set(goal->get_desc());
    m_progress_text.set(goal->get_progress_string());
    m_reward_points.set(to_text(goal->m_reward_points));
    (goal->m_is_special ? m_special_progress_slider : m_regular_progress_slider).set_fill(goal->get_progress_value());
    m_special_progress_slider.set_active(goal->m_is_special);
    m_regular_progress_slider.set_active(!goal->m_is_special);
    // An empty sprite is skipped, which leaves the previous icon in place.
    if (auto const icon = icon_of(*goal))
        m_icon.set(icon);
    if (goal->m_is_special)
        m_expire_text.set(describe_expiry(goal->special_time_left()));

    // An expired special goal swaps the claim button for the remove button, even if it is
    // finished; a regular goal does not expire here.
    bool const is_expired = goal->m_is_special && goal->is_special_expired();
    m_claim_button.set_interactable(goal->is_finished());
    m_claim_button.set_active(!is_expired);
    m_remove_button.set_active(is_expired);
    m_to_claim_in_button_holder.set_active(!is_expired && goal->is_finished());
}

void event_goal_item_controller::on_frame()
{
    if (!m_pause_update_until_showing_new_goal)
        update();
}

event_goal const* event_goal_item_controller::find_goal() const
{
    auto const& tasks = live::document().event_save_data.tasks;
    // An unset index or one past the end gives null, which also covers a list that has become
    // shorter since the index was stored.
    return m_current_goal && *m_current_goal < tasks.size() ? &tasks[*m_current_goal] : nullptr;
}

void event_goal_item_controller::claim(std::function<void()> const& on_claim)
{
    auto const* goal = find_goal();
    if (!goal)
        return;
    m_claim_button.set_interactable(false);
    m_to_claim_in_button_holder.set_active(false);
    auto& points = live::document().event_save_data.points;
    points.set(points.data() + goal->m_reward_points);
    // The points are added first, because clearing the index loses the goal and the save made in
    // this call has to include them.
    replace_old_goal_with_new_goal();
    if (on_claim)
        on_claim();
    start_routine(play_replacement());
}

void event_goal_item_controller::remove()
{
    m_remove_button.set_interactable(false);
    replace_old_goal_with_new_goal();
    start_routine(play_replacement());
}

// No further goals are drawn, so the row is left without one.
void event_goal_item_controller::replace_old_goal_with_new_goal()
{
    m_pause_update_until_showing_new_goal = true;
    m_current_goal.reset();
    live::save();
}

routine event_goal_item_controller::play_replacement()
{
    engine::tween(m_animated_holder, "x", -slide_widths * m_animated_holder.get_number("width"), slide_seconds);
    co_await wait_seconds(slide_seconds);
    // The index is empty by now, so update returns at once and the row slides back with its old
    // content.
    update();
    engine::tween(m_animated_holder, "x", 0, slide_seconds);
    co_await wait_seconds(slide_seconds);
    m_pause_update_until_showing_new_goal = false;
    // Undoes the disabling in remove, which blocks further taps during the slide.
    m_remove_button.set_interactable(true);
}

} // namespace velmora
