/*
 * Moves one window property and fades the backdrop together, then calls on_ready.
 */
#include "ui/panel_animators.h"

#include "engine/tween.h"

namespace velmora {

engine::routine animate_panel(window_motion motion, engine::object game_object, engine::object window,
    engine::ref<background_controller> background, bool appear, std::function<void()> on_ready, double maximum_fade,
    bool set_as_top_window)
{
    if (appear && set_as_top_window)
        game_object.bring_to_front();

    // A missing background becomes an empty object, so the steps below need no branch.
    auto const backdrop = background ? background->root() : engine::object();
    engine::kill_tweens(window);
    engine::kill_tweens(backdrop);
    // Only an entrance resets the start values; an exit leaves from wherever the window stands,
    // even half-way through an entrance.
    if (appear) {
        backdrop.set_number("fade", 0);
        window.set_number(motion.property, motion.hidden);
    }
    engine::tween(backdrop, "fade", appear ? maximum_fade : 0, panel_seconds);
    engine::tween(window, motion.property, appear ? motion.shown : motion.hidden, panel_seconds);
    co_await engine::wait_seconds(panel_seconds);
    if (on_ready)
        on_ready();
}

} // namespace velmora
