/*
 * Attaches the manager to the persistent root, registers its themes as music, and reads a layout's
 * clip settings into a component.
 */
#include "ui/sounder.h"

#include "engine/scene.h"
#include "ui/ui_hooks.h"

namespace velmora {

sounder& sounder::instance()
{
    return *engine::attach<sounder>(engine::persistent_root());
}

void sounder::on_start()
{
    // The themes must be registered before the subscription, which may call back at once, because
    // enable_music only touches sources whose clip is registered.
    for (auto const* theme :
        {&m_main_theme, &m_western_theme, &m_robbery_theme, &m_castle_theme, &m_cyber_robbery_theme})
        register_as_music(*theme);
    ui_hooks::get().subscribe_to_music(m_subscriptions, [this](bool on) { enable_music(on); });
}

audio_clip_controller::audio_clip_controller(engine::object const& root)
    : component(root)
{
    // A property that the layout leaves out keeps the default from the class.
    if (root.has_property("clip"))
        m_clip.path = root.get_string("clip");
    if (root.has_property("loop"))
        m_loop = root.get_bool("loop");
    if (root.has_property("soundGroup"))
        m_sound_group = static_cast<sounder::group_name>(root.get_number("soundGroup"));
}

} // namespace velmora
