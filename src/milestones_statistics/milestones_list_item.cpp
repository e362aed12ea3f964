/*
 * Fills one entry of the milestone list from plain data; the picture and the lock are switched as
 * opposites, and the click is left to the caller's action.
 */
#include "milestones_statistics/milestones_list_item.h"

#include "common/text_format.h"

namespace velmora {

void milestones_list_item::fill(milestone const& shown, bool reached, action on_click)
{
    m_level.set(to_text(shown.level));
    m_icon.set(shown.icon);
    m_icon.set_active(reached);
    m_lock_image.set_active(!reached);
    m_mind_crystal.set_active(shown.pays_mind_crystals);
    m_power_crystal.set_active(shown.pays_power_crystals);
    bind_silent(m_button, std::move(on_click));
}

} // namespace velmora
