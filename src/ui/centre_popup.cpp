/*
 * Chooses the animation for the window and its backdrop, moving the popup to the front only when
 * it appears.
 */
#include "ui/centre_popup.h"

#include "ui/popup_animation.h"

namespace velmora {

routine centre_popup::animate(bool appearing)
{
    if (!appearing)
        return popup_animation::hide(m_background->root(), m_window);
    bring_to_front();
    return popup_animation::show(m_background->root(), m_window);
}

} // namespace velmora
