/*
 * Starts the clip as the window appears, sounds the effect, waits for the clip's full length from
 * then on, and lets the window disappear.
 */
#include "shop/black_hole_animation.h"

#include "common/helpers_scene.h"
#include "ui/sounder2.h"

namespace velmora {

routine black_hole_animation::show_and_wait()
{
    constexpr std::string_view clip = "show";

    m_animator.play(clip);
    co_await appear();
    sounder2::instance().play(sounder2::instance().m_black_hole);
    co_await wait_seconds(helpers::get_animation_clip_length(m_animator, clip));
    co_await disappear();
}

} // namespace velmora
