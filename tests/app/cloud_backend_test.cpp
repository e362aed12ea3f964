#include "app/cloud_backend.h"
#include "app/consent.h"
#include "app/remote_config.h"
#include "app/social_network.h"
#include "common/subscriptions.h"
#include "engine/clock.h"
#include "services/services_fixture.h"

namespace velmora {

using enum cloud_backend::credential_result;

class cloud_backend_test : public services_fixture {
protected:
    // Works for operations that take their texts first and the callback last. The lambda holds a
    // copy of the future, and completing that copy also completes the one waited on here.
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
    // The default for count is 1 and the served value is 2, so reading 2 shows that the fetched
    // value has replaced the default by the time the coroutine ends.
    auto const start = engine::start(cloud_backend::yield_initialize(3600, {{"count", std::int64_t{1}}}));
    while (start.is_running())
        runtime.step();
    EXPECT_EQ(remote_config::get_long_value("count"), 2);
    EXPECT_FALSE(remote_config::fetch_failed());
    EXPECT_TRUE(cloud_backend::is_initialized());
}

TEST_F(cloud_backend_test, a_stalled_fetch_holds_the_start_for_three_seconds_and_leaves_the_defaults)
{
    launch("", {{"count", "2"}});
    local->calls().fail("backend");
    local->calls().stall("remote_config.fetch");
    auto const start = engine::start(cloud_backend::yield_initialize(3600, {{"count", std::int64_t{1}}}));
    // The two runs lie on either side of the three-second limit: at 2.9 seconds the start still
    // waits, at 3.2 it has given up and count keeps its default of 1.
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

    // The password differs from the first one, so the address alone decides this outcome.
    EXPECT_EQ(outcome_of(sign_up, "ada@example.org", "secret2"), email_already_in_use);
    EXPECT_EQ(outcome_of(sign_up, "bo@example.org", "short"), passport_is_invalid);
    // An address of one space is empty once spaces are removed, so it counts as missing and not as
    // malformed.
    EXPECT_EQ(outcome_of(sign_in, " ", "secret1"), email_must_be_provideed);
    EXPECT_EQ(outcome_of(sign_in, "ada@example.org", ""), passport_must_be_provideed);
    EXPECT_EQ(outcome_of(sign_in, "bo@example.org", "secret1"), user_not_found);
    // In turn: no at sign, nothing before it, a dot right after it, a dot at the end, a dot only
    // before it, and two at signs.
    for (char const* malformed : {"ada", "@example.org", "ada@.org", "ada@example.", "a.da@example", "a@b@c.org"})
        EXPECT_EQ(outcome_of(sign_in, malformed, "secret1"), email_badly_formated) << malformed;

    EXPECT_EQ(outcome_of(cloud_backend::reset_password, "bo@example.org"), user_not_found);
    EXPECT_EQ(outcome_of(cloud_backend::reset_password, "ada@example.org "), success);
    local->calls().fail("auth");
    EXPECT_EQ(outcome_of(cloud_backend::reset_password, "ada@example.org"), unknown_error);
    // The address "ada" was reported as badly formed above; when the call is cancelled, the
    // outcome is unknown_error instead.
    local->calls().cancel("auth");
    EXPECT_EQ(outcome_of(sign_in, "ada", "secret1"), unknown_error);
}

TEST_F(cloud_backend_test, a_deletion_is_reported_only_when_a_user_was_deleted)
{
    EXPECT_FALSE(deletes_account());
    sign_in();
    // A failed deletion must leave the user signed in, so that the same deletion can be tried
    // again and succeed once the service is restored.
    local->calls().fail("auth.delete_current_user");
    EXPECT_FALSE(deletes_account());
    EXPECT_TRUE(cloud_backend::is_singed_in_and_not_anonymous());
    local->calls().restore("auth.delete_current_user");
    EXPECT_TRUE(deletes_account());
    EXPECT_EQ(cloud_backend::get_user_id(), "");
}

TEST_F(cloud_backend_test, a_change_of_user_is_a_log_out_only_when_nobody_is_left)
{
    std::vector<bool> outcomes;
    auto const note = [&](bool succeeded) { outcomes.push_back(succeeded); };
    // The forged token is refused and the anonymous sign-in succeeds, so the outcomes are false,
    // then true, and a user is present for the next part.
    cloud_backend::sign_in_with_google(note, "forged");
    cloud_backend::sign_in_as_anonymously(note);
    runtime.run_for(0.1);
    EXPECT_EQ(outcomes, (std::vector{false, true}));

    int log_outs = 0;
    // Declared after log_outs, so it is destroyed before the counter that the callback refers to.
    subscriptions bindings;
    cloud_backend::on_loged_out().subscribe(bindings, [&](int) { ++log_outs; });
    // A user is still signed in here, so the token change is no log-out. After sign_out the count
    // must be exactly one, even with the state change reported by hand as well.
    cloud_backend::handle_auth_token_changed(local->auth());
    EXPECT_EQ(log_outs, 0);
    cloud_backend::sign_out();
    cloud_backend::handle_auth_state_changed(local->auth());
    EXPECT_EQ(log_outs, 1);
}

using consent_test = services_fixture;

TEST_F(consent_test, each_answer_is_read_from_its_own_value_until_the_form_is_reset)
{
    auto& form = local->consent();
    form.store_value("IABTCF_VendorConsents", "100");
    form.store_value("IABTCF_VendorLegitimateInterests", "010");
    form.store_value("IABTCF_PurposeLegitimateInterests", "001");
    form.store_value("IABTCF_gdprApplies", "1");
    // Numbers count the characters from one: "100" agrees to number 1, "010" to 2 and "001" to 3.
    // Both 0 and 4 lie outside the strings and must read as not agreed.
    for (int number = 0; number <= 4; ++number) {
        EXPECT_EQ(consent::has_vendor_consent(number), number == 1);
        EXPECT_EQ(consent::has_vendor_legitimate_interests(number), number == 2);
        EXPECT_EQ(consent::has_purpose_legitimate_interests_by_number(number), number == 3);
    }
    // The number 2822 counts only in the list between the two tildes. In the second text it stands
    // behind "dv." and is no agreement.
    for (auto const& [vendors, agreed] : {std::pair{"2~7.2822~dv.9", true}, {"2~7~dv.2822", false}}) {
        form.store_value("IABTCF_AddtlConsent", vendors);
        EXPECT_EQ(consent::has_additional_consent_for_attribution_vendor(), agreed) << vendors;
    }

    EXPECT_TRUE(consent::is_gdpr_applies());
    consent::reset_consent_form();
    EXPECT_FALSE(consent::is_gdpr_applies() || consent::has_vendor_consent(1));
}

using social_network_test = services_fixture;

TEST_F(social_network_test, the_game_stands_still_under_the_networks_screens)
{
    social_network::initialize();
    runtime.step();
    EXPECT_EQ(local->calls().count("social.activate_app"), 1u);
    // Covering the game sets the time scale to 0, and uncovering it must bring back 1, or the game
    // would stay frozen.
    local->social().cover_game(true);
    EXPECT_EQ(engine::time::scale(), 0);
    local->social().cover_game(false);
    EXPECT_EQ(engine::time::scale(), 1);
}

} // namespace velmora
