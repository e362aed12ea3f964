/*
 * Signs users in and out on simulated devices, where a launch with a name switches the device and
 * one without returns to the first. Sessions belong to a device while accounts are shared between
 * them, which is what most tests tell apart. The last test checks the password hashing alone.
 */
#include "services/crypto.h"
#include "services/services_fixture.h"

#include <fstream>

using authentication_test = services_fixture;
using testing::HasSubstr;

TEST_F(authentication_test, each_device_keeps_its_own_user_across_launches)
{
    auto const first = wait_for(local->auth().sign_in_anonymously()).value();
    EXPECT_TRUE(first.is_anonymous());

    launch("tablet");
    EXPECT_FALSE(local->auth().current_user());
    auto const second = wait_for(local->auth().sign_in_anonymously()).value();
    EXPECT_NE(second.id, first.id);
    EXPECT_EQ(second.id.size(), first.id.size());
    // Signing out must last beyond the launch on the tablet, and leave the first device's user in
    // place.
    local->auth().sign_out();
    launch("tablet");
    EXPECT_FALSE(local->auth().current_user());

    launch();
    EXPECT_EQ(local->auth().current_user()->id, first.id);
}

TEST_F(authentication_test, the_chosen_account_is_one_user_on_every_device_until_it_is_deleted)
{
    auto const user = sign_in();
    EXPECT_FALSE(user.is_anonymous());
    launch("tablet");
    EXPECT_EQ(sign_in().id, user.id);

    EXPECT_TRUE(wait_for(local->auth().delete_current_user()).ok());
    EXPECT_FALSE(local->auth().current_user());
    launch();
    EXPECT_FALSE(local->auth().current_user());
    // The same account chosen after the deletion gets a new user, not the old one back.
    EXPECT_NE(sign_in().id, user.id);
}

TEST_F(authentication_test, a_token_is_good_once_and_only_as_issued)
{
    auto const accepts = [&](services::credential proof) {
        return wait_for(local->auth().sign_in_with_credential(std::move(proof))).ok();
    };
    EXPECT_FALSE(accepts({services::google_provider_id, "forged"}));
    // A token from the account chooser counts only for its own provider, so it is refused as a
    // password.
    EXPECT_FALSE(accepts({services::password_provider_id, choose_account()}));

    auto const token = choose_account();
    EXPECT_TRUE(accepts({services::google_provider_id, token}));
    EXPECT_FALSE(accepts({services::google_provider_id, token}));

    // The request carries the hash of the nonce, and the sign-in must present the text that hashes
    // to it. Any other text breaks the match.
    auto apple_id = wait_for(local->sign_in().request_apple_id(services::crypto::sha256_hex("nonce"))).value();
    apple_id.raw_nonce = "another";
    EXPECT_FALSE(accepts(apple_id));
}

TEST_F(authentication_test, a_late_anonymous_sign_in_does_not_replace_a_connected_account)
{
    local->calls().delay("auth.sign_in_anonymously", 5);
    auto const late = local->auth().sign_in_anonymously();
    auto const user = sign_in();
    // Waits for the slow answer to arrive before looking, or the check would pass too early.
    wait_for(late);
    EXPECT_EQ(local->auth().current_user()->id, user.id);
}

TEST_F(authentication_test, an_email_account_needs_its_password_which_is_stored_nowhere)
{
    // The quote and bracket must survive storage unchanged. The address differs in case between
    // sign-up and sign-in and must still match.
    std::string const password = "correct'); horse";
    auto const user = wait_for(local->auth().sign_up_with_email("Ada@Example.org", password)).value();
    local->auth().sign_out();

    EXPECT_THAT(wait_for(local->auth().sign_in_with_email("ada@example.org", "wrong horse")).error(),
        HasSubstr("password is invalid"));
    EXPECT_FALSE(local->auth().current_user());
    EXPECT_EQ(wait_for(local->auth().sign_in_with_email("ada@example.org", password)).value().id, user.id);

    std::ifstream file(folder + "/services.sqlite");
    std::string stored(std::istreambuf_iterator<char>(file), {});
    for (auto const& made : local->calls().log())
        stored += made.subject + made.details;
    // Searching for one word covers both the right password and the wrong one, in the database
    // file and in the call log.
    EXPECT_EQ(stored.find("horse"), std::string::npos);
}

TEST(crypto_test, equal_passwords_get_different_hashes_and_a_damaged_hash_matches_nothing)
{
    // Each hash has its own salt, so equal passwords cannot be recognized by comparing hashes.
    EXPECT_NE(services::crypto::hash_password("secret"), services::crypto::hash_password("secret"));
    for (char const* damaged : {"", "secret", "pbkdf2-sha256 1 salt", "pbkdf2-sha256 0 salt 00"})
        EXPECT_FALSE(services::crypto::matches_password_hash("secret", damaged)) << damaged;
}
