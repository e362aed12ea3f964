/*
 * Turns elapsed time into card poses. The base class's tick() computes a progress from 0 to 1 and
 * hands it to pose(), which each command overrides to move, turn over or scale the card.
 */
#include "common/commands/card_commands.h"

#include "common/helpers.h"

#include <utility>

namespace commands {

namespace {

constexpr float angle_dispersion = 10;
constexpr float full_turn = 360;

float read(const engine::object& card, const char* property)
{
    return static_cast<float>(card.get_number(property));
}

} // namespace

card_animation_command::card_animation_command(engine::image card, float duration, float showing_duration)
    : m_card(std::move(card))
    , m_duration(duration)
    , m_showing_duration(showing_duration)
{
}

void card_animation_command::tick(float dt)
{
    if (!m_card) {
        m_is_finished = true;
        return;
    }
    // A duration of 0 gives the final pose at once and avoids a division by zero.
    pose(m_duration > 0 ? math::saturate(m_time / m_duration) : 1);
    // Tested after posing and before time advances, so a command finishes only on a tick that has
    // posed the card at progress 1.
    m_is_finished = m_time > m_duration + m_showing_duration;
    m_time += dt;
}

void card_animation_command::set_scale(math::vector2 scale) const
{
    m_card.set_number("scaleX", scale.x);
    m_card.set_number("scaleY", scale.y);
}

card_flying_animation_command::card_flying_animation_command(
    engine::image card, math::vector3 dest, float duration, float showing_duration)
    : card_animation_command(std::move(card), duration, showing_duration)
    , m_dest_position(dest)
{
}

void card_flying_animation_command::pose(float t)
{
    // The start is read at the first pose and not in the constructor, so a command that waited in
    // a queue begins where the card is by then.
    if (std::exchange(m_first_time, false)) {
        m_dst_rotation = helpers::random(-angle_dispersion, angle_dispersion);
        m_start_position = {read(m_card, "x"), read(m_card, "y")};
        // Drops whole turns so that the card does not unwind them: 370 degrees become 10.
        m_src_rotation = math::frac(read(m_card, "rotation") / full_turn) * full_turn;
    }
    const math::vector2 position = math::lerp(m_start_position, math::vector2_xy(m_dest_position), t);
    m_card.set_number("x", position.x);
    m_card.set_number("y", position.y);
    m_card.set_number("rotation", math::lerp(m_src_rotation, m_dst_rotation, t));
}

card_side_swap_animation_command::card_side_swap_animation_command(
    engine::image card, float duration, float showing_duration, engine::sprite front_texture)
    : card_animation_command(std::move(card), duration, showing_duration)
    , m_front_texture(std::move(front_texture))
{
}

void card_side_swap_animation_command::pose(float t)
{
    // The front is set when the width has shrunk to zero or just after. Testing for "at least"
    // makes the swap happen even if no frame falls exactly on 0.5.
    if (t >= 0.5f)
        m_card.set(m_front_texture);
    const float size = math::lerp(1, 2, t);
    // At progress 0.25 the size is 1.25 and the width 0.625; at 0.5 the width is 0, and at 1 both
    // are 2.
    set_scale({math::abs(2 * t - 1) * size, size});
}

card_size_animation_command::card_size_animation_command(engine::image card, math::vector3 target, float duration)
    : card_animation_command(std::move(card), duration, 0)
    , m_sourceScale{read(m_card, "scaleX"), read(m_card, "scaleY")}
    , m_targetScale(target)
{
}

void card_size_animation_command::pose(float t)
{
    set_scale(math::lerp(m_sourceScale, math::vector2_xy(m_targetScale), t));
}

} // namespace commands
