/*
 * Drives the account window through Google sign-in, the first upload, the choice between two saves
 * and the later periodic uploads. Backend calls are failed or stalled by name to check that
 * neither the phone's save nor the cloud copy is lost on the way. The step tests repeat one
 * scenario for each named call. Several cases relaunch the game, because that shows what was
 * stored and not just what was in memory.
 */
#include "account_fixture.h"

namespace velmora {

using testing::HasSubstr;
using testing::StartsWith;

class connect_test : public account_fixture {};

TEST_F(connect_test, the_first_phone_uploads_at_once_and_then_periodically)
{
    start_connected_phone();
    EXPECT_THAT(play("text m_synced_time_text"), StartsWith("Synced "));
    for (auto const* shown : {"m_connected_holder", "m_connected_light_holder", "m_delete_account_button"})
        EXPECT_TRUE(sees(shown)) << shown;
    for (auto const* hidden : {error_line, "m_connect_google_button", "m_connect_apple_button",
             "m_enable_cloud_save_button", "m_not_connected_light_holder", "fence_controller"})
        EXPECT_FALSE(sees(hidden)) << hidden;

    // Uploading has to survive a relaunch: the new launch starts from the stored switch, and no
    // sign-in is repeated.
    restart();
    data().common.power_crystals = 5;
    let_periodic_upload_run();
    EXPECT_EQ(cloud_save(), 5);
}

TEST_F(connect_test, a_copy_removed_elsewhere_signs_the_player_out)
{
    start_connected_phone();
    // Removed in the store itself, as another phone would do it; the game has to hear of it from
    // the backend.
    local().documents().put(cloud_path(), std::nullopt);
    play("wait 1");
    EXPECT_FALSE(cloud_backend::is_signed_in());
    EXPECT_FALSE(is_enabled());
}

TEST_F(connect_test, a_cancelled_sign_in_changes_nothing)
{
    start_phone(first_save);
    open(screens().m_connect_account_controller);
    press("m_connect_google_button");
    press("account_chooser/m_cancel_button");
    EXPECT_TRUE(sees(error_line));
    EXPECT_TRUE(sees("m_connect_google_button"));
    EXPECT_TRUE(cloud_backend::is_anonymous());

    press("connect_account_controller/m_close_button");
    open(screens().m_connect_account_controller);
    EXPECT_FALSE(sees(error_line));
}

TEST_F(connect_test, the_badge_invites_a_returning_player_until_the_visit_and_whenever_an_account_does_not_sync)
{
    // The short wait gives the badge time to follow a change of data before it is read.
    auto const has_badge = [this] { return play("wait 0.1\nvisible m_menu_button/m_notification") == "true"; };
    start_phone(first_save);
    EXPECT_FALSE(has_badge());
    data().common.sessions_count = 2;
    EXPECT_TRUE(has_badge());
    sign_in_with_google();
    EXPECT_FALSE(has_badge());
    // The visit made by the sign-in silenced the invitation; an account with the switch off brings
    // the badge back, and the remote setting below hides it regardless.
    data().cloud_save_data.enabled = false;
    EXPECT_TRUE(has_badge());
    tunables().use_connect_account = false;
    EXPECT_FALSE(has_badge());
}

class connect_step_test : public backend_step_fixture {};

// The first two calls belong to signing in, the other two to making the first copy.
INSTANTIATE_TEST_SUITE_P(each, connect_step_test,
    testing::Values("sign_in.start", "auth.sign_in_with_credential", "documents.get", "documents.create"));

TEST_P(connect_step_test, a_failure_is_shown_and_a_second_try_succeeds)
{
    start_phone(first_save);
    local().calls().fail(GetParam());
    sign_in_with_google();
    EXPECT_TRUE(sees(error_line));
    EXPECT_EQ(play("state /cloud_save_data/enabled"), "false");
    EXPECT_EQ(local().calls().count("documents.listen"), 0u);

    local().calls().restore(GetParam());
    // After a failed document call the account is already signed in, so the retry goes through the
    // enable button; an earlier failure needs the whole sign-in again.
    if (GetParam().starts_with("documents")) {
        EXPECT_EQ(play("text m_synced_time_text"), "Cloud Save is disabled!");
        press("m_enable_cloud_save_button");
    } else {
        sign_in_with_google();
    }
    EXPECT_FALSE(sees(error_line));
    EXPECT_TRUE(is_enabled());
    EXPECT_EQ(cloud_save(), first_save);
}

TEST_P(connect_step_test, a_stall_blocks_input_and_quitting_then_keeps_the_progress_and_claims_no_copy)
{
    start_phone(first_save);
    local().calls().stall(GetParam());
    sign_in_with_google();
    press("connect_account_controller/m_close_button");
    // The tap on close has no effect while the call hangs.
    EXPECT_TRUE(sees("connect_account_controller"));

    restart();
    EXPECT_EQ(data().common.power_crystals, first_save);
    EXPECT_FALSE(is_enabled());
}

class choice_test : public account_fixture, public testing::WithParamInterface<bool> {
protected:
    // Set before a phone starts, so both phones of a test write their copies alike.
    choice_test() { set_remote("use_firestore_save_data_compression", GetParam() ? "true" : "false"); }
};

INSTANTIATE_TEST_SUITE_P(compressed_or_not, choice_test, testing::Bool());

TEST_P(choice_test, the_second_phone_takes_the_cloud_copy_and_discards_its_own)
{
    start_second_phone();
    sign_in_with_google();
    edit_cloud_copy([](auto& copy) { EXPECT_EQ(copy.meta_data.is_data_compressed, GetParam()); });
    EXPECT_THAT(play("text m_local_data_text"), HasSubstr("Power Crystals: 222"));
    EXPECT_THAT(play("text m_cloud_data_text"), HasSubstr("Power Crystals: 111"));

    press("m_use_cloud_button");
    // The discarded save of 222 is still in memory. With the switch on, an upload before the
    // relaunch would put it over the copy of 111 just taken.
    data().cloud_save_data.enabled = true;
    play("wait 3");
    EXPECT_EQ(cloud_save(), first_save);
    press("restart_app_required_controller/m_ok_button");
    EXPECT_TRUE(player().is_closed());

    restart();
    EXPECT_EQ(data().common.power_crystals, first_save);
    EXPECT_TRUE(is_enabled());
}

TEST_P(choice_test, the_second_phone_keeps_its_own_save_only_after_confirming)
{
    start_second_phone();
    sign_in_with_google();
    press("m_use_local_button");
    // Backing out of the confirmation leaves the copy at 111; the choice stays open for the second
    // attempt.
    press("choose_local_data_controller/m_close_button");
    EXPECT_EQ(cloud_save(), first_save);

    keep_local_save();
    EXPECT_EQ(cloud_save(), second_save);
    EXPECT_EQ(stored_save(), second_save);
    EXPECT_FALSE(sees(conflict));
    EXPECT_FALSE(sees(error_line));
    EXPECT_THAT(play("text m_synced_time_text"), StartsWith("Synced "));
    EXPECT_EQ(local().calls().count("documents.listen"), 1u);
}

class keep_local_step_test : public backend_step_fixture {};

INSTANTIATE_TEST_SUITE_P(each, keep_local_step_test, testing::Values("documents.get", "documents.replace"));

TEST_P(keep_local_step_test, a_stall_and_then_a_failure_lose_neither_copy_and_the_periodic_upload_makes_up_for_it)
{
    start_second_phone();
    sign_in_with_google();
    // Stalled only now, because the sign-in needs documents.get itself to bring up the choice.
    local().calls().stall(GetParam());
    keep_local_save();
    EXPECT_TRUE(sees("fence_controller"));
    EXPECT_EQ(stored_save(), second_save);

    local().calls().restore(GetParam());
    // The waiting call is released into a failure, so the copy must still be the first phone's
    // 111.
    local().calls().fail(GetParam());
    play("wait 1");
    EXPECT_TRUE(sees(error_line));
    EXPECT_THAT(play("text m_synced_time_text"), StartsWith("Not synced"));
    EXPECT_EQ(cloud_save(), first_save);

    local().calls().restore(GetParam());
    // The player has already chosen, so the next period uploads 222 without another press.
    let_periodic_upload_run();
    EXPECT_EQ(cloud_save(), second_save);
}

TEST_F(connect_test, a_switch_left_on_never_overwrites_the_copy_of_the_account_that_signs_in)
{
    start_second_phone();
    data().cloud_save_data.enabled = true;
    sign_in_with_google();
    play("wait 3");
    EXPECT_TRUE(sees(conflict));
    EXPECT_EQ(cloud_save(), first_save);

    // The choice was left unanswered; a relaunch with it pending must not upload either.
    restart();
    play("wait 3");
    EXPECT_EQ(cloud_save(), first_save);
}

// A copy that cannot be read is not offered at all: see cloud_conflict_test.
TEST_F(connect_test, a_cloud_copy_that_cannot_be_stored_leaves_the_local_save_and_the_choice)
{
    start_second_phone();
    sign_in_with_google();
    engine::preferences::refuse_writes(true);
    press("m_use_cloud_button");
    EXPECT_TRUE(sees(std::string(conflict) + "/m_error_text"));
    EXPECT_FALSE(sees("restart_app_required_controller"));
    EXPECT_TRUE(application::instance().saving_allowed);
    EXPECT_EQ(stored_save(), second_save);
    engine::preferences::refuse_writes(false);

    keep_local_save();
    EXPECT_EQ(cloud_save(), second_save);
}

TEST_F(connect_test, a_copy_from_a_newer_game_cannot_be_taken_and_each_showing_starts_afresh)
{
    // Turning the switch off brings back the enable button, whose press downloads the copy and
    // asks once more.
    auto const ask_again = [this] {
        data().cloud_save_data.enabled = false;
        open(screens().m_connect_account_controller);
        press("m_enable_cloud_save_button");
    };
    start_connected_phone();
    // One above the current version is the smallest that counts as newer.
    edit_cloud_copy([](auto& copy) { copy.meta_data.save_data_version = save_data::current_version + 1; });
    ask_again();
    EXPECT_EQ(play("text m_cloud_data_need_update_desc"), "Update the app to use cloud save!");
    EXPECT_FALSE(sees("m_use_cloud_button"));
    EXPECT_FALSE(sees("m_cloud_data_text"));
    keep_local_save();

    data().common.power_crystals = 5;
    ask_again();
    EXPECT_TRUE(sees("m_use_cloud_button"));
    EXPECT_EQ(play("text m_cloud_data_need_update_desc"), "");
    // The first showing listed 111 power crystals; the text has to come from the 5 set since.
    EXPECT_THAT(play("text m_local_data_text"), testing::Not(HasSubstr("111")));
}

} // namespace velmora
