/*
 * Fills a row that names a milestone level and the crystals it pays, at half opacity once that
 * level has been reached.
 */
#include "screens/main/energy_level_reward_item_controller.h"

#include "common/text_format.h"
#include "model/live.h"

namespace velmora {

void energy_level_reward_item_controller::fill(balance_tables::all_levels_reward const& reward) const
{
    constexpr double paid_alpha = 0.5;

    // Mind crystals win if both amounts are set: 5 mind and 3 power read "5 Mind Crystals".
    bool const is_mind = reward.m_mind_crystals != 0;
    int const count = is_mind ? reward.m_mind_crystals : reward.m_power_crystals;
    m_desc.set(format_text("Reach level {0} to get {1} {2} Crystal{3}", reward.m_level, count,
        is_mind ? "Mind" : "Power", count >= 2 ? "s" : ""));
    m_mc_icon.set_active(is_mind);
    m_pc_icon.set_active(!is_mind);
    if (reward.m_level <= live::world().max_reward_level_reached)
        m_canvas_group.set_alpha(paid_alpha);
}

} // namespace velmora
