/*
 * Drives a running game through its popups, settings and outside services with short scripts, then
 * checks the save data, the log, the analytics events and the addresses the device was asked to
 * open. The fixture fixes the clock and writes a save before it starts the game, so each test
 * begins inside a loaded game. Tests reach shared singletons such as the application and the
 * sounder directly, and therefore depend on that start having finished.
 */
#include "app/application.h"
#include "app/cloud_backend.h"
#include "app/google_play_games.h"
#include "app/rate_app_controller.h"
#include "app/recent_login_required_controller.h"
#include "app/restart_app_required_controller.h"
#include "engine/device.h"
#include "engine/scene.h"
#include "model/save/save_data.h"
#include "online/cloud_save_service_interface.h"
#include "support/game_test.h"
#include "ui/sounder2.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;

class shell : public game_test {
protected:
    void SetUp() override
    {
        // The value is 20833 whole days plus 79,200 seconds, which is 22:00 UTC. That leaves two
        // hours to midnight, and the free reward reminder is expected 01:59:59 ahead because about
        // a second of play has gone by.
        constexpr std::int64_t ten_in_the_evening = 1'800'050'400;
        options.game.engine.unix_time = ten_in_the_evening;
        set_save(R"({"system":{"policy_accepted":true},"common":{"tutorial":false}})");
        start();
        engine::device::on_url_opened().connect([this](auto const& url) { opened.push_back(url); }).keep();
    }

    template <typename Popup>
    engine::routine_handle show()
    {
        // The popup's routine runs on its own while half a second is played, so the popup is up
        // before the caller taps anything. The returned handle tells the caller later whether the
        // popup has ended.
        auto const showing = engine::start(engine::instantiate<Popup>(engine::persistent_root())->show_and_wait());
        play("wait 0.5");
        return showing;
    }

    std::vector<std::string> opened;
};

TEST_F(shell, reminders_are_gathered_once_for_each_absence_while_the_setting_is_on)
{
    play("away 10");
    EXPECT_EQ(times_logged("PUSHED Quenvate every atom! in 7.00:00:00"), 1);
    EXPECT_EQ(times_logged("PUSHED New Free Reward is available! in 01:59:59"), 1);
    EXPECT_EQ(times_logged("NOTIFICATIONS CLEAR"), 2);

    // The count is taken before the setting goes off. An equal count after the second absence
    // proves that no reminder of either kind was added.
    auto const pushed = times_logged("PUSHED");
    data().system.notifications.set(false);
    play("wait 1\naway 10");
    EXPECT_EQ(times_logged("PUSHED"), pushed);
}

TEST_F(shell, texts_of_an_ad_cannot_add_fields_to_the_support_mail)
{
    // The value holds the characters that would matter in a mail address: a plus, a space, an
    // ampersand and an equals sign. They must arrive as %2B, %20, %26 and %3D, so that "&cc="
    // stays part of the body and does not become a field.
    data().ads_save_data.last_time_watched_creative = "a+b &cc=someone";
    auto const url = application::instance().get_mailus_url();
    EXPECT_THAT(url, testing::MatchesRegex("mailto:[^?]+[?]body=%0A%0AGame%3A%20Velmora%0A[^&+ ]*"));
    EXPECT_THAT(url, testing::EndsWith("%0ACreative%3A%20a%2Bb%20%26cc%3Dsomeone"));
}

TEST_F(shell, cloud_copy_removed_elsewhere_signs_the_player_out_but_the_games_own_deletion_does_not)
{
    auto& app = application::instance();
    local().auth().sign_up_with_email("ada@example.com", "long enough");
    ASSERT_TRUE(step_until(cloud_backend::is_singed_in_and_not_anonymous));
    EXPECT_TRUE(app.is_need_to_enable_cloud_save());
    data().cloud_save_data.enabled = true;

    // The pass without listening has to come first. It leaves the player signed in with cloud save
    // enabled, which the second pass needs, while the listening pass ends with both gone.
    for (bool const listening : {false, true}) {
        // Each pass uploads its own copy, since the deletion below removes it again.
        app.m_cloud_save_service_interface->upload_save_data(app.data, true);
        play("wait 0.5");
        app.subscribe_on_user_data_change();
        // Set after subscribing, so that this pass's value is the one in force when the deletion
        // is noticed.
        app.save_data_listening = listening;
        app.m_cloud_save_service_interface->delete_save_data(cloud_backend::get_user_id());
        play("wait 0.5");
        EXPECT_EQ(cloud_backend::is_signed_in(), !listening);
        EXPECT_EQ(data().cloud_save_data.enabled, !listening);
    }
}

TEST_F(shell, games_service_sign_in_ends_with_nobody_signed_in)
{
    engine::start(google_play_games::authenticate_and_request_server_side_access(true));
    play("wait 0.1");
    EXPECT_EQ(times_logged("is_authenticated(2):False"), 1);
}

TEST_F(shell, only_rating_stops_the_rate_prompt_from_coming_back)
{
    // Closing the popup ends its routine but leaves the flag set, so the prompt may come again.
    auto const declined = show<rate_app_controller>();
    play("tap rate_app_controller/m_close_button\nwait 0.5");
    EXPECT_FALSE(declined.is_running());
    EXPECT_TRUE(data().common.show_rate_app);

    show<rate_app_controller>();
    // The second tap must have no effect: the store address is expected exactly once in the list
    // of opened addresses.
    play("tap m_rate_button\ntap m_rate_button");
    EXPECT_FALSE(data().common.show_rate_app);
    EXPECT_THAT(opened, ElementsAre("market://details?id=com.brisvane.velmora"));
    EXPECT_THAT(player().events(), Contains("rate_app_pressed"));
    play("await unopened_address_controller");
    EXPECT_EQ(player().text("unopened_address_controller/m_address"), "market://details?id=com.brisvane.velmora");
}

TEST_F(shell, connection_popup_stays_until_the_network_is_back)
{
    // Neither a tap on the popup nor five more seconds offline may close it.
    play("network off\nawait wait_internet_connection\nwait 1\ntap wait_internet_connection\nwait 5");
    EXPECT_TRUE(player().visible("wait_internet_connection"));
    play("network on\nwait 0.5\nexpect visible wait_internet_connection = false");
}

TEST_F(shell, sign_in_notice_closes_and_restart_notice_quits)
{
    auto const notice = show<recent_login_required_controller>();
    play("tap recent_login_required_controller/m_ok_button\nwait 0.5");
    // Both must be false: the popup's routine has ended and the game is still running.
    EXPECT_FALSE(notice.is_running() || player().is_closed());

    // This popup comes last because its button closes the game, after which nothing more can be
    // played.
    show<restart_app_required_controller>();
    play("tap restart_app_required_controller/m_ok_button");
    EXPECT_TRUE(player().is_closed());
}

TEST_F(shell, the_music_setting_silences_the_universes_theme_and_brings_it_back)
{
    auto const& sounder = sounder2::instance();
    engine::audio_clip const theme{"worlds/0/music"};
    ASSERT_TRUE(sounder.is_playing(theme));
    data().system.music.set(false);
    // The setting acts on the volume, which goes from 1 to 0 and back.
    EXPECT_EQ(sounder.volume_of(theme), 0);
    data().system.music.set(true);
    EXPECT_EQ(sounder.volume_of(theme), 1);
    EXPECT_TRUE(sounder.is_playing(theme));
}

} // namespace
} // namespace velmora
