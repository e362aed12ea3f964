#include "ui/popup_animation.h"

#include "engine/tween.h"

namespace velmora::popup_animation {

namespace {

constexpr double backdrop_fade = 200.0 / 255;
constexpr double small_scale = 0.5;

engine::wait_seconds move_to(
    engine::object const& backdrop, engine::object const& window, double alpha, double scale, double seconds)
{
    engine::kill_tweens(backdrop);
    engine::kill_tweens(window);
    engine::tween(backdrop, "opacity", alpha, seconds);
    engine::tween(window, "opacity", alpha, seconds);
    engine::tween(window, "scale", scale, seconds);
    return engine::wait_seconds(seconds);
}

} // namespace

engine::routine show(engine::object backdrop, engine::object window)
{
    backdrop.set_number("fade", backdrop_fade);
    backdrop.set_alpha(0);
    window.set_alpha(0);
    window.set_scale(small_scale);
    co_await move_to(backdrop, window, 1, 1, show_seconds);
}

engine::routine hide(engine::object backdrop, engine::object window)
{
    co_await move_to(backdrop, window, 0, small_scale, hide_seconds);
}

} // namespace velmora::popup_animation
