/*
 * Lets UI tests play the part of both the game's settings and the player. The fixture is itself
 * the installed hooks, so widgets that ask for a setting read its members, and a change counts
 * from the next question on. Touches reach the input events through a component that adds them in
 * each frame and calls late_update() in the late part, so code waiting for those events needs
 * frames to run.
 */
#pragma once

#include "common/localization.h"
#include "engine/scene_fixture.h"
#include "ui/sounder2.h"
#include "ui/ui_components.h"
#include "ui/ui_hooks.h"

// A scene with the kit, the texts, settings that a test may change and a record of the sounds played.
class ui_fixture : public scene_fixture, public velmora::ui_hooks {
protected:
    ui_fixture()
    {
        install();
        velmora::register_ui_components();
        localization::set_language(localization::language_name::english);
        engine::attach<touch_source>(engine::persistent_root());
    }

    bool is_sound_on() const override { return m_sound; }
    bool is_music_on() const override { return m_music; }
    bool is_vibration_on() const override { return m_vibration; }
    bool is_scientific_notation() const override { return m_scientific; }
    bool use_new_numbers_format() const override { return m_new_format; }

    engine::object build_kit(std::string const& qml)
    {
        auto made = build("import Kit\n" + qml);
        m_runtime.step();
        return made;
    }

    template <typename T>
    static engine::ref<T> make()
    {
        return engine::instantiate<T>(engine::scene_root());
    }

    using scene_fixture::tap;
    // Without the using-declaration above, this overload would hide the base's tap(), and the
    // inner call with an object would not find it.
    void tap(char const* path) { tap(engine::probe::find(path)); }
    // Press and release fall in separate frames, so one tap advances the scene by two.
    void tap_at(engine::point at)
    {
        engine::probe::press(at);
        m_runtime.step();
        engine::probe::release(at);
        m_runtime.step();
    }
    // Long enough for any window to come or go.
    void settle() { m_runtime.run_for(0.3); }

    static std::string text(char const* path) { return engine::probe::text_of(engine::probe::find(path)); }
    static bool visible(char const* path) { return static_cast<bool>(engine::probe::find(path)); }

    static constexpr engine::point outside{5, 5};

    bool m_sound = true;
    bool m_music = true;
    bool m_vibration = true;
    bool m_scientific = false;
    bool m_new_format = true;
    int m_sounds_played = 0;

private:
    struct touch_source : engine::component {
        using component::component;
        void on_frame() override { ui_hooks::get().input_events().add_touches(); }
        void on_late_frame() override { ui_hooks::get().input_events().late_update(); }
    };

    // Stands after the counter, so it is connected when the counter already exists and is
    // destroyed before it.
    engine::connection m_sound_listener
        = engine::on_clip_played().connect([this](engine::audio_clip const&) { ++m_sounds_played; });
};
