/*
 * Walks through the e-mail forms: signing up, signing in, logging out and resetting a password,
 * with the cloud copy that goes with the account. The helpers open a window, type into its fields
 * and press its button, so the tests read as a player's steps. Error checks compare the shown text
 * with the localised string of a key, which keeps them independent of the wording.
 */
#include "account/account_controller.h"
#include "account/enter_account_controller.h"
#include "account_fixture.h"
#include "common/localization.h"

namespace velmora {

class email_test : public account_fixture {
protected:
    static constexpr auto address = "nova@mail.example";
    static constexpr auto password = "stardust";

    // An empty secret leaves the password field as it is, so the reset form, which is sent with an
    // address alone, can share this helper.
    void submit(std::string const& form, std::string const& button, std::string const& email, std::string const& secret)
    {
        player().type(form + "/m_email_input_field", email);
        if (!secret.empty())
            player().type(form + "/m_password_input_field", secret);
        press(form + "/" + button);
    }

    void sign_in(std::string const& email, std::string const& secret)
    {
        open(screens().m_enter_account_controller);
        submit("enter_account_controller", "m_sign_in_button", email, secret);
    }

    // Goes by way of the sign-in window, which leads to the form that creates an account.
    void sign_up()
    {
        open(screens().m_enter_account_controller);
        press("enter_account_controller/m_sign_up_button");
        submit("create_account_controller", "m_sign_up_button", address, password);
    }

    void expect_error(std::string const& label, std::string const& key)
    {
        EXPECT_EQ(player().text(label), localization::localize(key));
    }
};

TEST_F(email_test, an_account_carries_the_progress_through_logging_out_and_signing_in_again)
{
    start_phone(first_save);
    sign_up();
    EXPECT_EQ(play("text account_controller/m_email_text"), address);
    EXPECT_EQ(cloud_save(), first_save);
    data().common.power_crystals = 5;
    press("account_controller/m_save_button");
    // The password was typed through the player's commands, and must not turn up in the log.
    EXPECT_EQ(times_logged(password), 0);

    press("account_controller/m_log_out_button");
    press("log_out_account_controller/m_log_out_button");
    press("restart_app_required_controller/m_ok_button");
    restart();
    // Logging out ends in a relaunch on an empty save, so the 5 can come back from the cloud
    // alone.
    EXPECT_EQ(data().common.power_crystals, 0);

    // An address is the same account however its letters are cased.
    sign_in("NOVA@MAIL.EXAMPLE", password);
    press("m_use_cloud_button");
    restart();
    EXPECT_EQ(data().common.power_crystals, 5);
}

TEST_F(email_test, a_failed_first_copy_is_told_and_a_later_sign_in_makes_it)
{
    start_phone(first_save);
    local().calls().fail("documents.create");
    sign_up();
    expect_error("common_congrats/m_message", "CLOUD_SAVE_FAILED");
    press("common_congrats/m_message");
    EXPECT_TRUE(sees("m_cloud_save_is_disabled_holder"));
    EXPECT_FALSE(sees("account_controller/m_save_button"));
    // With no copy made, logging out here neither asks nor relaunches, so the save of 111 stays
    // and becomes the first copy below.
    press("account_controller/m_log_out_button");
    EXPECT_FALSE(cloud_backend::is_signed_in());

    local().calls().restore("documents.create");
    sign_in(address, password);
    EXPECT_EQ(cloud_save(), first_save);
    EXPECT_TRUE(is_enabled());
    EXPECT_TRUE(cloud_backend::is_signed_in_with_email_and_password());
    EXPECT_FALSE(sees("enter_account_controller"));
}

TEST_F(email_test, save_makes_a_copy_only_where_there_is_none_and_asks_before_replacing_another_phones)
{
    start_phone(first_save);
    sign_up();
    // A new launch hears nothing of the copy until the player uploads, so it stays signed in as the copy goes.
    restart();
    open(screens().m_account_controller);
    local().documents().put(cloud_path(), std::nullopt);
    data().common.power_crystals = 5;
    // With no document left there is nothing to replace, so the save makes a new copy unasked.
    press("account_controller/m_save_button");
    EXPECT_EQ(cloud_save(), 5);
    EXPECT_FALSE(sees(conflict));

    edit_cloud_copy([](cloud_document_data& copy) {
        // The foreign device_id makes this copy count as another phone's; 222 shows that the press
        // on save left it alone.
        copy.meta_data.device_id = "another phone";
        copy.meta_data.power_crystals = second_save;
    });
    data().common.power_crystals = 6;
    press("account_controller/m_save_button");
    EXPECT_EQ(cloud_save(), second_save);
    ASSERT_TRUE(sees(conflict));
    keep_local_save();
    EXPECT_EQ(cloud_save(), 6);
    EXPECT_TRUE(sees("account_controller/m_synced_time_text"));
}

TEST_F(email_test, each_refusal_is_shown_in_its_own_place_until_the_player_edits)
{
    struct refusal {
        std::string email, password, label, key;
    };
    start_phone(first_save);
    // Registers the address in the backend directly, so that the rows below can tell a known
    // address from an unknown one.
    local().auth().sign_up_with_email(address, password);
    // The window is opened anew for each row. The wrong password comes last, since the edit after
    // the loop clears an error in the password's place.
    for (auto const& [email, secret, label, key] : std::vector<refusal>{
             {"", password, "m_email_error_text", "EMAIL_IS_EMPTY"},
             {"nova", password, "m_email_error_text", "EMAIL_IS_INVALID"},
             {"orion@mail.example", password, "m_other_errors_text", "SIGN_IN_USER_NOT_FOUND"},
             {address, "", "m_password_error_text", "PASSWORD_IS_EMPTY"},
             {address, "moondust", "m_password_error_text", "PASSWORD_INCORRECT"},
         }) {
        sign_in(email, secret);
        expect_error(label, key);
        for (auto const* place : {"m_email_error_text", "m_password_error_text", "m_other_errors_text"})
            EXPECT_EQ(sees(place), place == label) << key;
    }
    player().type("m_password_input_field", "s");
    EXPECT_FALSE(sees("m_password_error_text"));

    sign_up();
    expect_error("m_other_errors_text", "SIGN_UP_EMAIL_ALREADY_USED");
}

TEST_F(email_test, a_password_reset_is_confirmed_only_when_the_backend_took_it)
{
    start_phone(first_save);
    local().auth().sign_up_with_email(address, password);
    open(screens().m_enter_account_controller);
    press("m_forgot_password_button");
    local().calls().fail("auth");
    submit("forgot_password_controller", "m_reset_password_button", address, "");
    expect_error("m_other_errors_text", "RESET_PASSWORD_FAILED_MESSAGE");

    local().calls().restore("auth");
    // The address is still in the form after the failure, so a second press is enough.
    press("m_reset_password_button");
    press("post_password_reset_controller/m_ok_button");
    EXPECT_FALSE(sees("forgot_password_controller"));
    EXPECT_TRUE(sees("enter_account_controller"));
}

} // namespace velmora
