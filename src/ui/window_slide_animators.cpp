/*
 * Slides a window in or out while its backdrop fades, both over the same time, so that one wait
 * ends with both.
 */
#include "ui/window_slide_animators.h"

#include "engine/tween.h"

namespace velmora::window_slide_animators {

engine::routine popup(engine::object window, engine::object backdrop, bool appear, double maximum_fade)
{
    engine::kill_tweens(window);
    engine::kill_tweens(backdrop);
    // Hiding starts from wherever both stand, so interrupting a showing causes no jump.
    if (appear) {
        backdrop.set_number("fade", 0);
        window.set_number("slide", 1);
    }
    engine::tween(backdrop, "fade", appear ? maximum_fade : 0, slide_seconds);
    engine::tween(window, "slide", appear ? 0 : 1, slide_seconds);
    co_await engine::wait_seconds(slide_seconds);
}

} // namespace velmora::window_slide_animators
