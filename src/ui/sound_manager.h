#pragma once

#include "engine/audio.h"

#include <vector>

namespace velmora {

// What both sound managers share: each sound plays on a source of its own, under the player's sounds and music
// settings and the mute of a running ad. Music that is switched off plays silently, so that switching it on does not
// restart it. A group is the derived manager's own enumeration, held as its number.
class sound_manager {
public:
    void register_as_music(engine::audio_clip const& clip);

    void stop(engine::audio_clip const& clip);
    bool is_playing(engine::audio_clip const& clip) const;
    // The volume of the first source that plays the clip, or 0.
    float volume_of(engine::audio_clip const& clip) const;

    void mute() { set_global_volume(0); }
    void unmute() { set_global_volume(1); }
    void update_volumes();
    void toggle(engine::audio_clip const& clip, bool value);

protected:
    void play_in_group(engine::audio_clip const& clip, bool loop, int group);
    void toggle_group(int group, bool value);
    void enable_music(bool value);
    void stop_all() { m_sources.clear(); }

private:
    struct audio_source {
        int m_group;
        engine::audio_source m_source;
        float m_local_volume;
    };

    bool is_music(engine::audio_clip const& clip) const;
    bool is_allowed(engine::audio_clip const& clip) const;
    engine::audio_source const* find_playing(engine::audio_clip const& clip) const;
    void set_global_volume(float volume);

    std::vector<audio_source> m_sources;
    std::vector<engine::audio_clip> m_musics;
    float m_global_volume = 1;
};

} // namespace velmora
