/*
 * Puts named clips and short play methods on top of the shared manager, so that callers need no
 * paths. The play methods all end in play_in_group, where the player's settings decide whether a
 * sound starts.
 */
#pragma once

#include "ui/sound_manager.h"

#include <vector>

namespace velmora {

// Plays all sound of the game, under the player's sound and music settings and the mute of a running ad.
class sounder2 : public sound_manager {
public:
    enum class group_name { default_group };

    static sounder2& instance();

    void play(engine::audio_clip const& clip, bool loop = false, group_name group = group_name::default_group)
    {
        play_in_group(clip, loop, static_cast<int>(group));
    }
    // Each call starts a source of its own, so a quick second tap does not cut off the first
    // sound.
    void play_button_click() { play(m_button_click); }
    void play_upgrade_button_click() { play(m_upgrade_button); }
    void play_villain_upgrade_button_click() { play(m_villain_button); }
    void play_refusal() { play(m_refused); }
    void play_random_energy();

    using sound_manager::enable_music;
    using sound_manager::stop_all;
    using sound_manager::toggle;
    // Declaring this overload would hide the base's toggle by clip, so the using declaration above
    // has to stay.
    void toggle(group_name group, bool value) { toggle_group(static_cast<int>(group), value); }

    engine::audio_clip m_button_click{"sounds/button_click"};
    engine::audio_clip m_quenvate{"sounds/quenvate"};
    engine::audio_clip m_activate_disaster{"sounds/activate_disaster"};
    // The size is read at each pick, so clips can be added or removed here without changing
    // play_random_energy.
    std::vector<engine::audio_clip> m_energies{
        {"sounds/energy_0"}, {"sounds/energy_1"}, {"sounds/energy_2"}, {"sounds/energy_3"}};
    engine::audio_clip m_reset{"sounds/reset"};
    engine::audio_clip m_store_buy{"sounds/store_buy"};
    engine::audio_clip m_warp{"sounds/warp"};
    engine::audio_clip m_time_travel{"sounds/time_travel"};
    engine::audio_clip m_black_hole{"sounds/black_hole"};
    engine::audio_clip m_upgrade_button{"sounds/upgrade_button"};
    engine::audio_clip m_villain_button{"sounds/villain_button"};
    engine::audio_clip m_refused{"sounds/refused"};
};

} // namespace velmora
