/*
 * Keeps one entry for each started sound and sets its volume to the global volume times a local
 * volume of 0 or 1. Playing first clears out finished sources, then checks the setting for the
 * clip. Muting and toggling only rewrite volumes, so a sound runs on silently, while stopping
 * erases its entries.
 */
#include "ui/sound_manager.h"

#include "ui/ui_hooks.h"

#include <algorithm>

namespace velmora {

void sound_manager::play_in_group(engine::audio_clip const& clip, bool loop, int group)
{
    // A source that ends by itself stays in the list until the next play, which is why
    // find_playing also asks whether it is playing.
    std::erase_if(m_sources, [](audio_source const& source) { return !source.m_source.is_playing(); });

    bool const allowed = is_allowed(clip);
    if (!allowed && !is_music(clip))
        return;
    // A clip that is not allowed gets here only if it is music. It starts at volume 0 and
    // enable_music can raise it later.
    float const local_volume = allowed ? 1 : 0;
    m_sources.push_back({group, engine::audio_source(clip, loop, m_global_volume * local_volume), local_volume});
}

void sound_manager::register_as_music(engine::audio_clip const& clip)
{
    if (!is_music(clip))
        m_musics.push_back(clip);
}

void sound_manager::enable_music(bool value)
{
    for (auto& source : m_sources) {
        if (is_music(source.m_source.clip())) {
            source.m_local_volume = value ? 1 : 0;
            source.m_source.set_volume(m_global_volume * source.m_local_volume);
        }
    }
}

void sound_manager::stop(engine::audio_clip const& clip)
{
    std::erase_if(m_sources, [&](audio_source const& source) { return source.m_source.clip() == clip; });
}

bool sound_manager::is_playing(engine::audio_clip const& clip) const
{
    return find_playing(clip) != nullptr;
}

float sound_manager::volume_of(engine::audio_clip const& clip) const
{
    auto const* source = find_playing(clip);
    return source ? source->volume() : 0;
}

void sound_manager::update_volumes()
{
    for (auto& source : m_sources) {
        if (is_allowed(source.m_source.clip()))
            source.m_source.set_volume(m_global_volume * source.m_local_volume);
    }
}

void sound_manager::toggle_group(int group, bool value)
{
    for (auto const& source : m_sources) {
        // The toggle goes by clip, so sources of the same clip in other groups change too. It
        // alters volumes but never the list's length, which keeps this loop valid.
        if (source.m_group == group)
            toggle(source.m_source.clip(), value);
    }
}

void sound_manager::toggle(engine::audio_clip const& clip, bool value)
{
    for (auto& source : m_sources) {
        // While the clip's setting is off, its local volume stays as it was, so a toggle cannot
        // make switched-off music audible.
        if (source.m_source.clip() == clip && is_allowed(clip))
            source.m_local_volume = value ? 1 : 0;
    }
    update_volumes();
}

bool sound_manager::is_music(engine::audio_clip const& clip) const
{
    return std::find(m_musics.begin(), m_musics.end(), clip) != m_musics.end();
}

bool sound_manager::is_allowed(engine::audio_clip const& clip) const
{
    return is_music(clip) ? ui_hooks::get().is_music_on() : ui_hooks::get().is_sound_on();
}

// The result points into m_sources, so use it before the list next changes.
engine::audio_source const* sound_manager::find_playing(engine::audio_clip const& clip) const
{
    for (auto const& source : m_sources) {
        if (source.m_source.clip() == clip && source.m_source.is_playing())
            return &source.m_source;
    }
    return nullptr;
}

void sound_manager::set_global_volume(float volume)
{
    m_global_volume = volume;
    update_volumes();
}

} // namespace velmora
