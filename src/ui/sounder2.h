#pragma once

#include "engine/audio.h"

#include <vector>

namespace velmora {

// Plays all sound of the game, under the player's sound and music settings and the mute of a running ad.
class sounder2 {
public:
    enum class group_name { default_group };

    static sounder2& instance();

    void play(engine::audio_clip const& clip, bool loop = false, group_name group = group_name::default_group);
    void play_button_click() { play(m_button_click); }
    void play_upgrade_button_click() { play(m_upgrade_button); }
    void play_villain_upgrade_button_click() { play(m_villain_button); }
    void play_random_energy();

    void register_as_music(engine::audio_clip const& clip);
    void enable_music(bool value);

    void stop(engine::audio_clip const& clip);
    void stop_all() { m_sources.clear(); }
    bool is_playing(engine::audio_clip const& clip) const;
    // The volume of the first source that plays the clip, or 0.
    float volume_of(engine::audio_clip const& clip) const;

    void mute() { set_global_volume(0); }
    void unmute() { set_global_volume(1); }
    void update_volumes();
    void toggle(group_name group, bool value);
    void toggle(engine::audio_clip const& clip, bool value);

    engine::audio_clip m_button_click{"sounds/button_click"};
    engine::audio_clip m_quenvate{"sounds/quenvate"};
    engine::audio_clip m_activate_disaster{"sounds/activate_disaster"};
    std::vector<engine::audio_clip> m_energies{
        {"sounds/energy_0"}, {"sounds/energy_1"}, {"sounds/energy_2"}, {"sounds/energy_3"}};
    engine::audio_clip m_reset{"sounds/reset"};
    engine::audio_clip m_store_buy{"sounds/store_buy"};
    engine::audio_clip m_warp{"sounds/warp"};
    engine::audio_clip m_time_travel{"sounds/time_travel"};
    engine::audio_clip m_black_hole{"sounds/black_hole"};
    engine::audio_clip m_upgrade_button{"sounds/upgrade_button"};
    engine::audio_clip m_villain_button{"sounds/villain_button"};

private:
    struct audio_source {
        group_name m_group;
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
