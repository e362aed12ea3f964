/*
 * Runs both directions of the fade in one routine, with the callback last.
 */
#include "ui/tint.h"

#include "engine/tween.h"

namespace velmora {

routine tint::fade(bool covering, double duration, action on_ready)
{
    if (covering)
        set_active(true);
    bring_to_front();
    // An earlier fade's tween would go on changing the opacity, so it ends before the start value
    // is set.
    engine::kill_tweens(root());
    root().set_alpha(covering ? 0 : 1);
    engine::tween(root(), "opacity", covering ? 1 : 0, duration);
    co_await wait_seconds(duration);
    set_active(covering);
    if (on_ready)
        on_ready();
}

} // namespace velmora
