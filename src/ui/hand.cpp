#include "ui/hand.h"

#include "engine/tween.h"

namespace velmora {

constexpr double fade_in_seconds = 0.5;

hand::hand(engine::object root)
    : component(std::move(root))
{
    instance = this;
    set_active(false);
}

void hand::show(engine::point position)
{
    stop_routines();
    auto const local = root().parent().from_stage(position);
    root().set_number("x", local.x);
    root().set_number("y", local.y);
    set_active(true);
    bring_to_front();
    engine::kill_tweens(root());
    engine::tween(root(), "opacity", 1, fade_in_seconds);
}

void hand::hide()
{
    engine::kill_tweens(root());
    root().set_alpha(0);
    if (is_active())
        start_routine(deactivate_next_frame());
}

engine::routine hand::deactivate_next_frame()
{
    co_await engine::next_frame();
    set_active(false);
}

} // namespace velmora
