#pragma once

#include "common/commands/command.h"
#include "common/math_vectors.h"
#include "engine/widgets.h"

namespace commands {

// Animates a card for `duration`, then leaves it on show for `showing_duration`. A card is an image with the
// properties `scaleX` and `scaleY`; if it is destroyed, the command finishes.
class card_animation_command : public command {
public:
    void tick(float dt) final;
    bool finished() const final { return m_is_finished; }

protected:
    card_animation_command(engine::image card, float duration, float showing_duration);

    // Poses the card for a progress from 0 to 1.
    virtual void pose(float t) = 0;
    void set_scale(math::vector2 scale) const;

    engine::image m_card;

private:
    float m_time = 0;
    float m_duration;
    float m_showing_duration;
    bool m_is_finished = false;
};

// Carries a card to a place, where it lands at a slight random angle.
class card_flying_animation_command : public card_animation_command {
public:
    card_flying_animation_command(engine::image card, math::vector3 dest, float duration, float showing_duration);

private:
    void pose(float t) override;

    math::vector2 m_start_position;
    math::vector3 m_dest_position;
    float m_src_rotation = 0;
    float m_dst_rotation = 0;
    bool m_first_time = true;
};

// Turns a card over to show its front while it grows to twice its size.
class card_side_swap_animation_command : public card_animation_command {
public:
    card_side_swap_animation_command(
        engine::image card, float duration, float showing_duration, engine::sprite front_texture);

private:
    void pose(float t) override;

    engine::sprite m_front_texture;
};

// Scales a card from its present size to the target.
class card_size_animation_command : public card_animation_command {
public:
    card_size_animation_command(engine::image card, math::vector3 target, float duration);

private:
    void pose(float t) override;

    math::vector2 m_sourceScale;
    math::vector3 m_targetScale;
};

} // namespace commands
