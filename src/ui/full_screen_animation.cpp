#include "ui/full_screen_animation.h"

#include "common/helpers_scene.h"

namespace velmora {

full_screen_animation::full_screen_animation(engine::object root, full_screen_look const& look)
    : centre_popup(std::move(root))
    , m_sound(sounder2::instance().*look.sound)
{
}

routine full_screen_animation::show_and_wait()
{
    constexpr std::string_view clip = "show";

    // Nothing else could take the backdrop away after a caller that is stopped half-way.
    engine::scope_guard const uncover([this] { set_active(false); });
    m_animator.play(clip);
    co_await appear();
    sounder2::instance().play(m_sound);
    co_await wait_seconds(helpers::get_animation_clip_length(m_animator, clip));
    co_await disappear();
}

} // namespace velmora
