/*
 * Places a pointing hand beside a target and fades it in. show() converts the target into layer
 * coordinates, picks a side and tweens the opacity. hide() clears the opacity at once and leaves
 * deactivation to a routine one frame later. show() stops that routine first, or a hide just
 * before it would switch the new hand off.
 */
#include "ui/hand.h"

#include "engine/tween.h"

#include <algorithm>
#include <string_view>

namespace velmora {

namespace {

constexpr double fade_in_seconds = 0.5;
// How far the hand reaches from its fingertip, in the units of its layer.
constexpr double reach = 110;
// How deep the fingertip goes into the target, at most.
constexpr double tip_depth = 10;

} // namespace

hand::hand(engine::object root)
    : component(std::move(root))
{
    instance = this;
    set_active(false);
}

void hand::show(engine::rect target)
{
    stop_routines();
    auto const layer = root().parent();
    auto const top_left = layer.from_stage({target.x, target.y});
    auto const bottom_right = layer.from_stage({target.x + target.width, target.y + target.height});
    // A quarter of each dimension also caps the depth: a target 20 wide and 80 high gives min(10,
    // 5, 20) = 5.
    auto const depth = std::min({tip_depth, (bottom_right.x - top_left.x) / 4, (bottom_right.y - top_left.y) / 4});
    double const middle_x = (top_left.x + bottom_right.x) / 2;
    double const middle_y = (top_left.y + bottom_right.y) / 2;

    engine::point tip;
    std::string_view side;
    // In a layer 1000 high, a bottom edge at 890 leaves exactly 110 and still selects below. Left
    // is the fallback and is not checked for room.
    if (layer.get_number("height") - bottom_right.y >= reach) {
        tip = {middle_x, bottom_right.y - depth};
        side = "below";
    } else if (layer.get_number("width") - bottom_right.x >= reach) {
        tip = {bottom_right.x - depth, middle_y};
        side = "right";
    } else {
        tip = {top_left.x + depth, middle_y};
        side = "left";
    }
    root().set_number("x", tip.x);
    root().set_number("y", tip.y);
    root().set_string("side", side);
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
