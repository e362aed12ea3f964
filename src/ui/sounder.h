#pragma once

#include "common/subscriptions.h"
#include "engine/component.h"
#include "ui/sound_manager.h"

namespace velmora {

// The older twin of the sound manager, used only by popups that nothing opens. It lives on the persistent root from
// its first use on. On its first frame it takes its themes for music and follows the music setting from then on.
class sounder : public engine::component, public sound_manager {
public:
    enum class group_name { card_and_movie_scene_group, game_scene_group, default_group };

    static sounder& instance();

    using component::component;

    void play(engine::audio_clip const& clip, bool loop = false, group_name group = group_name::default_group)
    {
        play_in_group(clip, loop, static_cast<int>(group));
    }
    void play_button_click() { play(m_button_click); }
    void play_popup_show() { play(m_popup_ribbon_show); }

    using sound_manager::toggle;
    void toggle(group_name group, bool value) { toggle_group(static_cast<int>(group), value); }

    engine::audio_clip m_button_click{"sounds/button_click"};
    engine::audio_clip m_popup_ribbon_show{"sounds/warp"};
    engine::audio_clip m_main_theme{"worlds/0/music"};
    engine::audio_clip m_western_theme{"worlds/1/music"};
    engine::audio_clip m_robbery_theme{"worlds/2/music"};
    engine::audio_clip m_castle_theme{"worlds/1/music"};
    engine::audio_clip m_cyber_robbery_theme{"worlds/2/music"};

private:
    void on_start() override;

    subscriptions m_subscriptions;
};

// A clip that a layout names for a sound manager: `clip`, `loop` and `soundGroup` on its item. Nothing plays it.
class audio_clip_controller : public engine::component {
public:
    explicit audio_clip_controller(engine::object const& root);

    bool m_loop = false;
    sounder::group_name m_sound_group = sounder::group_name::default_group;
    engine::audio_clip m_clip;
};

} // namespace velmora
