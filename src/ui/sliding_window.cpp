#include "ui/sliding_window.h"

#include "ui/window_slide_animators.h"

namespace velmora {

routine sliding_window::animate(bool appearing)
{
    return window_slide_animators::popup(m_window, m_background->root(), appearing, m_background->m_maximum_fade);
}

} // namespace velmora
