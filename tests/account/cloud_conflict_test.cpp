/*
 * Plays two phones against one account's cloud copy and checks when the player is asked to choose
 * between the saves. One group has an older phone return after the other uploaded, one case lets a
 * first copy appear in the middle of a sign-in, and one group damages the copy so that there is
 * nothing to choose. The phones run one after another, so quit and reopen decide whose data the
 * checks read.
 */
#include "account_fixture.h"

#include "common/localization.h"

#include <filesystem>

namespace velmora {

using testing::HasSubstr;

// The two answers to the choice between this phone's save and the account's cloud copy.
enum class answer { keep_local, load_cloud };

class older_phone_fixture : public account_fixture {
protected:
    // Mind crystals tell the copies apart, since both phones hold the first phone's 111 power
    // crystals by then.
    static constexpr int bought = 240;

    // The first phone uploads a purchase after the second one took its copy over, and the second one comes back.
    void reopen_the_older_phone()
    {
        start_connected_phone();
        quit();
        start_phone(second_save);
        sign_in_with_google();
        press("m_use_cloud_button");
        press("restart_app_required_controller/m_ok_button");
        quit();

        reopen_phone(first_save);
        data().common.crystals += bought;
        application::instance().save_on_cloud();
        play("wait 2");
        ASSERT_EQ(cloud_mind_crystals(), bought);
        quit();
        reopen_phone(second_save);
    }

    int times_asked() const { return times_logged("download_save_data finished:"); }
};

class older_phone_test : public older_phone_fixture, public testing::WithParamInterface<answer> {};

INSTANTIATE_TEST_SUITE_P(each, older_phone_test, testing::Values(answer::keep_local, answer::load_cloud));

TEST_P(older_phone_test, asks_once_before_replacing_a_copy_from_another_phone_and_then_does_as_told)
{
    reopen_the_older_phone();
    ASSERT_EQ(data().common.crystals, 0);
    // An explicit save right after the launch is expected to leave the copy and the player alone;
    // the periodic run below raises the choice.
    application::instance().save_on_cloud();
    play("wait 2");
    EXPECT_FALSE(sees(conflict));

    let_periodic_upload_run();
    ASSERT_TRUE(sees(conflict));
    EXPECT_THAT(play("text m_local_data_text"), HasSubstr("Mind Crystals: 0 "));
    EXPECT_THAT(play("text m_cloud_data_text"), HasSubstr("Mind Crystals: 240 "));
    // A second period passes with the choice still open, and must neither download again nor
    // upload.
    let_periodic_upload_run();
    EXPECT_EQ(times_asked(), 1);
    EXPECT_EQ(cloud_mind_crystals(), bought);

    if (GetParam() == answer::keep_local) {
        keep_local_save();
        EXPECT_EQ(cloud_mind_crystals(), 0);
    } else {
        press("m_use_cloud_button");
        press("restart_app_required_controller/m_ok_button");
        quit();
        reopen_phone(second_save);
        EXPECT_EQ(data().common.crystals, bought);
    }
    EXPECT_FALSE(sees(conflict));

    // Whichever copy was kept, this phone has seen it, and goes on uploading unasked.
    data().common.power_crystals = 5;
    let_periodic_upload_run();
    EXPECT_EQ(cloud_save(), 5);
    EXPECT_FALSE(sees(conflict));
    // Loading the cloud copy relaunched the game and so began a new count: 0 there, against the 1
    // of the run that kept its save.
    EXPECT_EQ(times_asked(), GetParam() == answer::keep_local ? 1 : 0);
}

TEST_F(older_phone_fixture, a_choice_that_is_left_open_by_quitting_is_asked_again_at_the_next_launch)
{
    reopen_the_older_phone();
    let_periodic_upload_run();
    ASSERT_TRUE(sees(conflict));
    restart();
    let_periodic_upload_run();
    EXPECT_TRUE(sees(conflict));
    EXPECT_EQ(cloud_mind_crystals(), bought);
}

TEST_F(older_phone_fixture, input_stays_free_while_a_slow_network_brings_the_copy_to_choose_from)
{
    reopen_the_older_phone();
    local().calls().delay("documents.get", 5);
    // Gathers over the steps, the one that first shows the conflict included, because the fence is
    // looked at before the condition returns.
    bool blocked = false;
    EXPECT_TRUE(step_until(
        [&] {
            blocked |= sees("fence_controller");
            return sees(conflict);
        },
        static_cast<double>(tunables().cloud_save_cooldown_s) + 30));
    EXPECT_FALSE(blocked);
}

// Both phones found no copy at their sign-in, and the other one made it first.
TEST_F(account_fixture, a_first_copy_that_another_phone_made_meanwhile_is_offered_to_choose_from)
{
    start_connected_phone();
    auto const first_copy = local().documents().peek(cloud_path());
    quit();
    start_phone(second_save);
    // The second phone is still anonymous, so cloud_path() goes on naming the first phone's
    // account.
    local().documents().put(cloud_path(), std::nullopt);
    local().calls().stall("documents.create");
    sign_in_with_google();
    // The copy comes back while the create waits, so the create meets a document that the sign-in
    // had not found.
    local().documents().put(cloud_path(), first_copy);
    local().calls().restore("documents.create");
    play("wait 2");
    EXPECT_TRUE(sees(conflict));
    EXPECT_EQ(cloud_save(), first_save);
    EXPECT_FALSE(is_enabled());
}

// Damages that leave no copy to load: the document, its compressed text, and the save document in it.
class damaged_copy_test : public account_fixture, public testing::WithParamInterface<bool> {
protected:
    static constexpr auto question = "yes_no_dialog";

    // Cases 1 and 2 edit the parsed copy, so they need a whole one and keep its metadata readable;
    // case 0 replaces the document with text that is not JSON. Another case also needs `damages`
    // raised, or the loop misses it.
    void damage(int index)
    {
        switch (index) {
        case 0:
            local().documents().put(cloud_path(), "{damaged");
            break;
        case 1:
            edit_cloud_copy([](auto& copy) {
                copy.meta_data.is_data_compressed = true;
                copy.data = "////";
            });
            break;
        default:
            edit_cloud_copy([](auto& copy) { copy.data = R"({"common": )"; });
        }
    }
    static constexpr int damages = 3;

    void answer()
    {
        EXPECT_EQ(play("text yes_no_dialog/m_message"), localization::localize("CLOUD_COPY_DAMAGED"));
        press(GetParam() ? "yes_no_dialog/m_yes_button" : "yes_no_dialog/m_no_button");
    }

    // Compares the raw text after a refusal, since cloud_save() would have to parse the damaged
    // document.
    void expect_replaced_only_if_agreed(std::optional<std::string> const& damaged)
    {
        EXPECT_FALSE(sees(question));
        EXPECT_EQ(is_enabled(), GetParam());
        if (GetParam())
            EXPECT_EQ(cloud_save(), second_save);
        else
            EXPECT_EQ(local().documents().peek(cloud_path()), damaged);
    }
};

INSTANTIATE_TEST_SUITE_P(agreed_or_not, damaged_copy_test, testing::Bool());

TEST_P(damaged_copy_test, at_sign_in_is_told_of_and_replaced_by_the_local_save_once_the_player_agrees)
{
    for (int index = 0; index < damages; ++index) {
        SCOPED_TRACE(index);
        start_second_phone();
        damage(index);
        auto const damaged = local().documents().peek(cloud_path());
        sign_in_with_google();
        EXPECT_FALSE(sees(conflict));
        answer();
        expect_replaced_only_if_agreed(damaged);
        EXPECT_FALSE(sees(error_line));
        EXPECT_EQ(sees("m_enable_cloud_save_button"), !GetParam());
        EXPECT_EQ(local().calls().count("documents.listen"), GetParam() ? 1u : 0u);
        quit();
        // The services lie in this folder too; with them gone, the next round starts without an
        // account copy.
        std::filesystem::remove_all(folder.path());
    }
}

TEST_P(damaged_copy_test, found_by_the_periodic_upload_is_told_of_once_and_replaced_once_the_player_agrees)
{
    start_second_phone();
    sign_in_with_google();
    keep_local_save();
    press("connect_account_controller/m_close_button");
    damage(0);
    auto const damaged = local().documents().peek(cloud_path());
    let_periodic_upload_run();
    let_periodic_upload_run();
    // The sign-in downloads once and the first period once; the second period finds the question
    // open and adds none.
    EXPECT_EQ(times_logged("download_save_data finished:"), 2);
    answer();
    expect_replaced_only_if_agreed(damaged);
    // Agreeing left a readable copy and refusing turned the cloud save off, so a further period
    // has nothing to ask.
    let_periodic_upload_run();
    EXPECT_FALSE(sees(question));
}

} // namespace velmora
