/*
 * Deletes a connected account from its window and follows the outcomes: a farewell and a new
 * anonymous user, or a backend call that fails or hangs. Deletion removes the cloud copy first and
 * the user second, so a cut between the two leaves a user without a copy. Apart from the layout
 * check, each test relaunches to see that the phone's own progress was kept.
 */
#include "account_fixture.h"
#include "engine/probe.h"

namespace velmora {

namespace {

// Both windows call their button m_delete_account_button, so the window's name has to be part of
// the path.
constexpr auto ask_button = "connect_account_controller/m_delete_account_button";
constexpr auto confirm_button = "account_deletion_controller/m_delete_account_button";

} // namespace

class deletion_test : public account_fixture {};

TEST_F(deletion_test, removes_the_copy_and_the_user_and_keeps_the_progress_under_a_new_id)
{
    start_connected_phone();
    auto const old_id = cloud_backend::get_user_id();
    // The game's own listener hears of the removal before the answer has been handled, and must not sign out.
    local().calls().delay("auth.delete_current_user", 2);
    press(ask_button);
    // Two taps on the confirmation while the answer is delayed must still make a single removal.
    player().tap(confirm_button);
    press(confirm_button);
    EXPECT_TRUE(cloud_backend::is_signed_in());

    play("await account_was_deleted_controller\nwait 1");
    EXPECT_EQ(local().calls().count("documents.remove"), 1u);
    EXPECT_EQ(cloud_save(), std::nullopt);
    press("account_was_deleted_controller/m_ok_button");
    EXPECT_TRUE(player().is_closed());

    restart();
    EXPECT_EQ(data().common.power_crystals, first_save);
    EXPECT_FALSE(is_enabled());
    EXPECT_TRUE(cloud_backend::is_anonymous());
    // The same Google account is used again, yet it gets a new user, since the old one was
    // deleted.
    sign_in_with_google();
    EXPECT_NE(cloud_backend::get_user_id(), old_id);
}

// Each window of the way out stands clear of the one beneath it.
TEST_F(deletion_test, its_windows_do_not_cover_one_another)
{
    start_connected_phone();
    press(ask_button);
    player().wait(0.5);
    EXPECT_THAT(engine::probe::covered_parts(), testing::IsEmpty()) << "the question";
    press(confirm_button);
    play("await account_was_deleted_controller\nwait 1");
    EXPECT_THAT(engine::probe::covered_parts(), testing::IsEmpty()) << "the farewell";
}

class deletion_step_test : public backend_step_fixture {};

INSTANTIATE_TEST_SUITE_P(each, deletion_step_test, testing::Values("documents.remove", "auth.delete_current_user"));

TEST_P(deletion_step_test, a_failure_keeps_the_user_and_the_game_goes_on_saving)
{
    start_connected_phone();
    auto const id = cloud_backend::get_user_id();
    local().calls().fail(GetParam());
    press(ask_button);
    press(confirm_button);
    EXPECT_FALSE(sees("account_was_deleted_controller"));
    // The copy is removed before the user: a failed removal leaves it, while a failed user
    // deletion finds it already gone.
    EXPECT_EQ(cloud_save().has_value(), GetParam() == "documents.remove");
    EXPECT_TRUE(application::instance().save_data_listening);
    press("recent_login_required_controller/m_ok_button");
    EXPECT_TRUE(sees("m_connect_google_button"));

    data().common.power_crystals = 5;
    restart();
    EXPECT_EQ(data().common.power_crystals, 5);
    // Signing in again reaches the undeleted user, hence the same id.
    sign_in_with_google();
    EXPECT_EQ(cloud_backend::get_user_id(), id);
}

TEST_P(deletion_step_test, a_stall_announces_nothing_and_quitting_then_keeps_the_progress)
{
    start_connected_phone();
    data().common.power_crystals = 5;
    local().calls().stall(GetParam());
    press(ask_button);
    press(confirm_button);
    EXPECT_TRUE(sees("fence_controller"));
    EXPECT_FALSE(sees("account_was_deleted_controller"));

    restart();
    EXPECT_EQ(data().common.power_crystals, 5);
    EXPECT_TRUE(cloud_backend::is_signed_in_with_google());
}

} // namespace velmora
