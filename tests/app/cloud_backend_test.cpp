#include "app/cloud_backend.h"
#include "app/remote_config.h"
#include "app/social_network.h"
#include "engine/clock.h"
#include "services/services_fixture.h"

namespace velmora {

using enum cloud_backend::credential_result;

class cloud_backend_test : public services_fixture {
protected:
    template <typename... Texts>
    cloud_backend::credential_result outcome_of(auto operation, Texts... texts)
    {
        engine::future<cloud_backend::credential_result> outcome;
        operation(texts..., [outcome](auto result) { outcome.complete(result); });
        return wait_for(outcome);
    }

    bool deletes_account()
    {
        engine::future<bool> deleted;
        cloud_backend::delete_user_account([deleted](bool result) { deleted.complete(result); });
        return wait_for(deleted);
    }
};

TEST_F(cloud_backend_test, fetched_values_are_active_when_the_start_ends)
{
    launch("", {{"count", "2"}});
    auto const start = engine::start(cloud_backend::yield_initialize(3600, {{"count", std::int64_t{1}}}));
    while (start.is_running())
        runtime.step();
    EXPECT_EQ(remote_config::get_long_value("count"), 2);
    EXPECT_FALSE(remote_config::fetch_failed());
}

TEST_F(cloud_backend_test, a_stalled_fetch_holds_the_start_for_three_seconds_and_leaves_the_defaults)
{
    launch("", {{"count", "2"}});
    local->calls().fail("backend");
    local->calls().stall("remote_config.fetch");
    auto const start = engine::start(cloud_backend::yield_initialize(3600, {{"count", std::int64_t{1}}}));
    runtime.run_for(2.9);
    EXPECT_FALSE(remote_config::is_ready());
    runtime.run_for(0.3);
    EXPECT_FALSE(start.is_running());
    EXPECT_TRUE(remote_config::fetch_failed());
    EXPECT_EQ(remote_config::get_long_value("count"), 1);
}

TEST_F(cloud_backend_test, every_refusal_of_an_email_operation_has_its_outcome)
{
    auto const sign_up = cloud_backend::sign_up_with_email_and_password;
    auto const sign_in = cloud_backend::sign_in_with_email_and_password;
    EXPECT_EQ(outcome_of(sign_up, " ada @example.org ", "secret1"), success);
    EXPECT_EQ(cloud_backend::get_user_email(), "ada@example.org");
    EXPECT_TRUE(cloud_backend::is_signed_in_with_email_and_password());
    EXPECT_FALSE(cloud_backend::is_signed_in_with_google());

    EXPECT_EQ(outcome_of(sign_up, "ada@example.org", "secret2"), email_already_in_use);
    EXPECT_EQ(outcome_of(sign_up, "bo@example.org", "short"), passport_is_invalid);
    EXPECT_EQ(outcome_of(sign_in, " ", "secret1"), email_must_be_provideed);
    EXPECT_EQ(outcome_of(sign_in, "ada@example.org", ""), passport_must_be_provideed);
    EXPECT_EQ(outcome_of(sign_in, "bo@example.org", "secret1"), user_not_found);
    for (char const* malformed : {"ada", "@example.org", "ada@.org", "ada@example.", "a.da@example", "a@b@c.org"})
        EXPECT_EQ(outcome_of(sign_in, malformed, "secret1"), email_badly_formated) << malformed;

    EXPECT_EQ(outcome_of(cloud_backend::reset_password, "bo@example.org"), user_not_found);
    EXPECT_EQ(outcome_of(cloud_backend::reset_password, "ada@example.org "), success);
    local->calls().fail("auth");
    EXPECT_EQ(outcome_of(cloud_backend::reset_password, "ada@example.org"), unknown_error);
}

TEST_F(cloud_backend_test, a_deletion_is_reported_only_when_a_user_was_deleted)
{
    EXPECT_FALSE(deletes_account());
    sign_in();
    local->calls().fail("auth.delete_current_user");
    EXPECT_FALSE(deletes_account());
    EXPECT_TRUE(cloud_backend::is_singed_in_and_not_anonymous());
    local->calls().restore("auth.delete_current_user");
    EXPECT_TRUE(deletes_account());
    EXPECT_EQ(cloud_backend::get_user_id(), "");
}

using social_network_test = services_fixture;

TEST_F(social_network_test, the_game_stands_still_under_the_networks_screens)
{
    social_network::initialize();
    runtime.step();
    EXPECT_EQ(local->calls().count("social.activate_app"), 1u);
    local->social().cover_game(true);
    EXPECT_EQ(engine::time::scale(), 0);
    local->social().cover_game(false);
    EXPECT_EQ(engine::time::scale(), 1);
}

} // namespace velmora
