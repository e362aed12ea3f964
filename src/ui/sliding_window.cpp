#include "ui/sliding_window.h"

#include "ui/window_slide_animators.h"

namespace velmora {

routine sliding_window::animate(bool appearing)
{
    // A sliding window keeps its place among its siblings, since only an appearing panel is brought to the front.
    return window_slide_animators::popup(
        root(), m_window, m_background, appearing, {}, m_background->m_maximum_fade, !appearing);
}

} // namespace velmora
