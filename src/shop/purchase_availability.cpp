/*
 * Turns one element for as long as the component is enabled, and on each frame shows the blocker
 * image unless the purchaser is ready and idle.
 */
#include "shop/purchase_availability.h"

#include "engine/tween.h"
#include "shop/purchaser.h"

namespace velmora {

// 180 steps of 2 degrees make a full turn in 1.35 seconds.
constexpr double degrees_per_step = 2;
constexpr double seconds_per_step = 0.0075;

void purchase_availability::on_enable()
{
    m_rotating_element.set_number("rotation", 0);
    engine::sequence(m_rotating_element)
        .to("rotation", degrees_per_step, seconds_per_step, engine::ease::linear)
        .play(engine::looping::incremental);
    // Sets the blocker at once rather than a frame later.
    on_frame();
}

void purchase_availability::on_disable()
{
    engine::kill_tweens(m_rotating_element);
}

void purchase_availability::on_frame()
{
    auto const& store = purchaser::instance();
    m_blocker_image.set_active(!store.is_initialized() || store.is_purchasing());
}

} // namespace velmora
