/*
 * Shows how far a disaster has come between its previous and next milestones, and how many it has
 * reached in all. fill takes a snapshot of the present level, so it must be called again after the
 * level changes.
 */
#include "milestones_statistics/disaster_milestone_item.h"

#include "common/math.h"
#include "milestones_statistics/milestone_texts.h"
#include "milestones_statistics/milestones_list_controller.h"
#include "model/live.h"
#include "model/logic.h"

#include <algorithm>

namespace velmora {

int disaster_milestone_item::count_reached(int disaster_index)
{
    int const level = live::disaster(disaster_index).level;
    // A milestone at exactly the present level counts: with milestones at 10, 25 and 50, level 25
    // gives 2.
    return static_cast<int>(std::ranges::count_if(
        live::model().m_levels.at(disaster_index), [&](auto const& milestone) { return milestone.m_level <= level; }));
}

void disaster_milestone_item::fill(int disaster_index)
{
    auto const& model = live::model();
    int const level = live::disaster(disaster_index).level;
    int const reached = count_reached(disaster_index);
    auto const& next = model.get_next_level(disaster_index, level);

    m_disaster_icon.set(model.m_disasters[disaster_index].icon);
    m_description.set(get_current_disaster_milestone_description(next));
    // The bar covers only the present stretch: from 25 to 50, level 30 fills 0.2 of it.
    m_progress_image.set_fill(math::linstep<double>(model.get_prev(disaster_index, level), next.m_level, level));
    m_level.set(get_progress_text(level, next.m_level));
    m_current_unlocks.set(get_progress_text(reached, std::ssize(model.m_levels[disaster_index])));
    // The index and the count are captured by value because the tap comes after fill has returned.
    bind_silent(m_button, [=] { milestones_list_controller::show_shared(disaster_index, reached); });
}

} // namespace velmora
