/*
 * Checks that sounds and haptics obey the player's settings, which the tests change through the
 * fixture's members. Playing and being heard are told apart: music that is switched off keeps
 * playing at volume 0, while an effect blocked by the sound setting does not play at all. The
 * older manager is held to the same split between music and effects.
 */
#include "engine/device.h"
#include "ui/sounder.h"
#include "ui/ui_fixture.h"
#include "ui/vibrations.h"

using namespace velmora;

namespace {

class sound : public ui_fixture {
protected:
    sound() { m_sounder.register_as_music(m_theme); }

    void switch_music(bool on)
    {
        // Both steps are needed: the member is what is_music_on() answers from now on, and the
        // call tells the sounder about music that is already playing.
        m_music = on;
        m_sounder.enable_music(on);
    }

    sounder2& m_sounder = sounder2::instance();
    engine::audio_clip const m_theme{"worlds/0/music"};
};

TEST_F(sound, the_sound_setting_drops_effects_but_not_music)
{
    m_sound = false;
    m_sounder.play_button_click();
    m_sounder.play(m_theme, true);
    EXPECT_FALSE(m_sounder.is_playing(m_sounder.m_button_click));
    EXPECT_EQ(m_sounder.volume_of(m_theme), 1);

    m_sounder.stop_all();
    EXPECT_FALSE(m_sounder.is_playing(m_theme));
}

TEST_F(sound, music_follows_its_setting_without_restarting_and_an_ad_never_switches_it_on)
{
    switch_music(false);
    m_sounder.play(m_theme, true);
    m_sounder.mute();
    m_sounder.unmute();
    EXPECT_TRUE(m_sounder.is_playing(m_theme));
    EXPECT_EQ(m_sounder.volume_of(m_theme), 0);

    switch_music(true);
    EXPECT_EQ(m_sounder.volume_of(m_theme), 1);
    m_sounder.mute();
    m_sounder.play_button_click();
    EXPECT_EQ(m_sounder.volume_of(m_theme) + m_sounder.volume_of(m_sounder.m_button_click), 0);
    m_sounder.unmute();
    EXPECT_EQ(m_sounder.volume_of(m_theme), 1);
}

TEST_F(sound, an_empty_list_of_energy_sounds_plays_nothing)
{
    // This call, with the list still filled, is the one sound counted; the call after clear() must
    // add nothing, so the total stays 1.
    m_sounder.play_random_energy();
    m_sounder.m_energies.clear();
    m_sounder.play_random_energy();
    EXPECT_EQ(m_sounds_played, 1);
}

TEST_F(sound, the_older_manager_takes_its_themes_for_music_from_its_first_frame)
{
    auto& old = sounder::instance();
    m_sound = false;
    old.play(old.m_castle_theme, true);
    EXPECT_FALSE(old.is_playing(old.m_castle_theme)) << "before its first frame a theme is an ordinary sound";
    m_runtime.step();
    old.play(old.m_castle_theme, true);
    old.play_popup_show();
    EXPECT_EQ(old.volume_of(old.m_castle_theme), 1);
    EXPECT_FALSE(old.is_playing(old.m_popup_ribbon_show));
}

TEST_F(sound, haptics_follow_their_setting)
{
    using engine::device::pulse;
    std::vector<pulse> pulses;
    auto const listener = engine::device::on_vibrated().connect([&](pulse felt) { pulses.push_back(felt); });
    // light() is felt as a medium pulse. The round with the setting off adds nothing, so two
    // rounds leave two pulses.
    for (bool const on : {true, false}) {
        m_vibration = on;
        vibrations::light();
        vibrations::heavy();
    }
    EXPECT_THAT(pulses, testing::ElementsAre(pulse::medium, pulse::heavy));
}

} // namespace
