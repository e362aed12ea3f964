/*
 * Checks how a player gets an identity: anonymously, from an account kept since an earlier launch,
 * or through Google and Apple. Calls are made to fail and are counted through the local services,
 * and time passes only where a test runs the runtime or waits for a reply. The last test needs no
 * services and covers the nonce helpers alone.
 */
#include "app/cloud_backend.h"
#include "model/user_id.h"
#include "online/apple_auth_wrapper.h"
#include "online/google_auth_bridge.h"
#include "services/services_fixture.h"

namespace velmora {

class identity_test : public services_fixture {
protected:
    // Runs the request to its end; success and failure alike must finish within the 0.1 seconds.
    void request_id()
    {
        auto const request = engine::start(player.request_user_id(false));
        runtime.run_for(0.1);
        EXPECT_FALSE(request.is_running());
    }

    user_id player;
};

// The same player object is used for both tries, so a failed request must leave it fit for another
// one.
TEST_F(identity_test, a_new_player_signs_in_anonymously_and_stays_unknown_if_that_fails)
{
    local->calls().fail("auth");
    request_id();
    EXPECT_EQ(player.m_type, user_id::type::unknown);

    local->calls().restore("auth");
    request_id();
    EXPECT_TRUE(cloud_backend::is_anonymous());
    EXPECT_EQ(player.m_value, cloud_backend::get_user_id());
    // Exactly one entry: the failed try reported no id to analytics.
    EXPECT_THAT(local->calls().subjects("analytics.set_user_id"), testing::ElementsAre(player.m_value));
}

TEST_F(identity_test, an_account_from_an_earlier_launch_is_taken_over)
{
    auto const id = sign_in().id;
    launch();
    request_id();
    EXPECT_EQ(player.m_value, id);
    EXPECT_EQ(player.m_type, user_id::type::anonymous);
    // Zero calls show that the id came from the kept session and not from a new anonymous sign-in.
    EXPECT_EQ(local->calls().count("auth.sign_in_anonymously"), 0u);
}

TEST_F(identity_test, the_choosers_token_signs_in_and_is_never_logged)
{
    auto const log = std::make_shared<std::string>();
    // The sink owns a share of the string, so it stays valid even if a line is logged after the
    // test body has ended.
    engine::log::set_sink([log](auto, std::string_view line) { *log += line; });
    // Before initialize() a start is ignored and leaves no sign-in pending.
    google_auth_bridge::start_sign_in("client");
    EXPECT_FALSE(google_auth_bridge::is_signing_in());

    google_auth_bridge::initialize();
    google_auth_bridge::start_sign_in("client");
    EXPECT_TRUE(google_auth_bridge::is_signing_in());
    runtime.run_for(0.1);
    ASSERT_TRUE(google_auth_bridge::is_signed_in_successfully());
    EXPECT_FALSE(wait_for(cloud_backend::sign_in_with_google_async("forged")));
    EXPECT_TRUE(wait_for(cloud_backend::sign_in_with_google_async(google_auth_bridge::get_token())));
    EXPECT_TRUE(cloud_backend::is_signed_in_with_google());
    // The sink was set before the first sign-in, so the text covers the forged attempt and the
    // good one.
    EXPECT_EQ(log->find(google_auth_bridge::get_token()), std::string::npos);

    local->calls().fail("sign_in", "No accounts.");
    google_auth_bridge::start_sign_in("client");
    runtime.run_for(0.1);
    // A failed second attempt must clear the success of the first.
    EXPECT_FALSE(google_auth_bridge::is_signed_in_successfully());
    EXPECT_EQ(google_auth_bridge::get_error(), "No accounts.");
}

TEST_F(identity_test, apple_sign_in_fails_until_it_is_initialized_and_when_the_backend_refuses)
{
    auto const signs_in = [&] { return wait_for(apple_auth_wrapper::login_and_backend_auth_async()).ok(); };
    EXPECT_FALSE(signs_in());
    apple_auth_wrapper::update();
    apple_auth_wrapper::initialize();
    apple_auth_wrapper::update();
    // Of the two updates only the one after initialize() reaches the service.
    EXPECT_EQ(local->calls().count("sign_in.update_apple_requests"), 1u);
    local->calls().fail("auth");
    EXPECT_FALSE(signs_in());
    local->calls().restore("auth");
    EXPECT_TRUE(signs_in());
    EXPECT_TRUE(cloud_backend::is_signed_in_with_apple());
}

TEST(nonce_test, has_the_length_asked_for_and_a_sha256_hash)
{
    // The allowed set has 65 characters: digits, both cases without a capital W, and dot,
    // underscore and hyphen. A long string makes a stray character likely to show up.
    EXPECT_THAT(apple_auth_wrapper::generate_random_string(999), testing::MatchesRegex("[0-9A-VX-Za-z._-]{999}"));
    EXPECT_THROW(apple_auth_wrapper::generate_random_string(0), std::invalid_argument);
    // The well-known SHA-256 test value for "abc", as 64 lower-case hex digits.
    EXPECT_EQ(apple_auth_wrapper::generate_SHA256_nonce_from_raw_nonce("abc"),
        "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

} // namespace velmora
