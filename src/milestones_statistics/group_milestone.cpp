/*
 * Fills the card of the next shared milestone. The number of goals reached doubles as the index of
 * the next one, so with 3 reached the fourth entry is shown, and past the last entry the card
 * hides itself.
 */
#include "milestones_statistics/group_milestone.h"

#include "milestones_statistics/group_milestone_item.h"
#include "milestones_statistics/milestone_texts.h"
#include "milestones_statistics/milestones_list_controller.h"
#include "model/live.h"
#include "model/logic.h"

namespace velmora {

logic::all_levels_reward const* group_milestone::get_group_milestone()
{
    auto const& milestones = live::model().m_all_levels_reward;
    int const reached = get_number_of_goals_reached();
    return reached < std::ssize(milestones) ? &milestones[reached] : nullptr;
}

int group_milestone::get_number_of_goals_reached()
{
    return static_cast<int>(live::model().get_reached_rewards().size());
}

void group_milestone::fill()
{
    // Old subscriptions and items go before the early return too, so a card that hides keeps
    // nothing from its previous fill.
    m_subscriptions.cancel();
    m_items.delete_objects_and_clear();
    auto const* next = get_group_milestone();
    set_active(next != nullptr);
    if (!next)
        return;

    auto const& model = live::model();
    int const reached = get_number_of_goals_reached();
    bind_silent(m_button,
        [reached] { milestones_list_controller::show_shared(milestones_list_controller::all_disasters, reached); });
    m_goal_desc.set(get_current_group_milestone_description(*next));
    m_unlocked.set(get_progress_text(reached, std::ssize(model.m_all_levels_reward)));

    auto const records = model.disaster_records();
    for (int index = 0; index < std::ssize(records); ++index) {
        auto const item = engine::instantiate<group_milestone_item>(m_disasters);
        // Records and m_disasters share one index. For a next level of 50, a disaster at 50 is
        // marked and one at 49 isn't.
        item->fill(model.m_disasters[index].icon, records[index].level >= next->m_level);
        m_items.add(item->root());
    }
}

} // namespace velmora
