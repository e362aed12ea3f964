/*
 * Exercises the ad flows that an ordinary game leaves switched off: interstitials, the standby
 * flow and the two idle network adapters. The tests build their own ads service with a
 * configuration that selects a flow, or change tunables in the running game, and place adapter
 * components in the scene by hand. An adapter either stays silent or is wrapped in connected, in
 * which case the test itself plays the network and sends the signals for reward and closing. The
 * flow must always answer the request, release the game and restore the sound.
 */
#include "shop/ads_fixture.h"

#include "app/application.h"
#include "engine/scene.h"
#include "shop/ads_permission_request.h"
#include "shop/inert_ad_adapters.h"
#include "shop/mediation_ads.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

// An adapter whose network has been connected: it always has an ad, and the test ends it.
template <typename Adapter>
class connected : public Adapter {
public:
    explicit connected(engine::object const& root)
        : Adapter(root)
    {
        // Set at construction, so the flow finds an ad at once. The base depends on the template
        // parameter, hence the this-> in front of its members.
        this->m_reward_available = true;
    }

    // Reports the opening and then does nothing more. The ad stays on until the test sends the
    // closing signal.
    void show_rewarded() override
    {
        this->m_ad_is_on = true;
        this->on_ad_opening.send();
    }
};

class dormant_ads : public ads_fixture {
protected:
    template <typename Component>
    static Component* place(auto... arguments)
    {
        auto const holder = engine::instantiate("ui/ui_block", engine::scene_root());
        holder.set_active(true);
        holder.set_bool("enabled", false);
        holder.set_name("holder");
        // Null for a second idle_ads_adapter_b, so check where that can happen. The plain pointer
        // does not tell when the component is gone; a test that needs to know wraps it in
        // engine::ref.
        return engine::attach<Component>(holder, arguments...).get();
    }

    void start_from_campaign(std::string const& campaign)
    {
        // The record has to be there before the game scene is reached, so it goes in between the
        // two steps.
        launch();
        local().attribution().set_record(
            {.network = services::settings().attribution_source_network, .campaign = campaign});
        reach_game();
    }

    // Starts the mediation again, this time with its interstitial unit.
    void set_up_interstitials(ads& service)
    {
        // Switched on before the mediation is started again, which is when the interstitial unit
        // is set up. The cooldown starts before the two seconds of waiting, so those count towards
        // it.
        tunables().use_interstitial_ads = true;
        mediation_ads::instance().initialize({}, true, false);
        service.initialize_interstitial_ads_and_reset_cooldown(true);
        player().wait(2);
    }

    // Whether the call point shows an interstitial now.
    bool is_interstitial_shown(ads& service)
    {
        bool started = false;
        auto const call
            = routine_runner::execute(service.watch_interstitial_if_needed_and_wait([&] { started = true; }));
        // The routine is waited out because its callback writes to the local variable by
        // reference.
        EXPECT_TRUE(step_until([&] { return !call.is_running(); }));
        return started;
    }

    void watch_on(ads& service, inert_ad_adapter& adapter, std::string const& network)
    {
        SCOPED_TRACE(network);
        // First an ad watched to the end, then one closed early. They differ only in the reward
        // signal, so the result must follow that signal and not the closing.
        for (bool const to_the_end : {true, false}) {
            ask_for_ad(service);
            ASSERT_TRUE(step_until([&] { return adapter.m_ad_is_on; }));
            EXPECT_TRUE(service.is_watching());
            EXPECT_TRUE(is_muted());
            if (to_the_end)
                adapter.on_video_do_reward.send();
            // Lowered by hand, since connected never does it. The second round waits for the flag
            // to rise again and would otherwise pass too early.
            adapter.m_ad_is_on = false;
            adapter.on_video_closed.send();
            await_result();
            EXPECT_EQ(results.back(), to_the_end);
            EXPECT_FALSE(service.is_watching());
            expect_game_goes_on();
        }
        EXPECT_THAT(player().events(), IsSupersetOf({network + "_rewarded_start", network + "_rewarded_end"}));
    }

    // Both configurations turn the mediation off, so it cannot step in for the flow under test.
    static constexpr ads::configuration standby_only{.use_standby_rewarded_ads = true, .use_mediation_ads = false};
    static constexpr ads::configuration adapter_b_only{.use_idle_ads_adapter_b = true, .use_mediation_ads = false};
};

TEST_F(dormant_ads, no_remote_value_shows_an_interstitial_or_another_network)
{
    set_remote("use_interstitial_ads", "true");
    set_remote("fan_test", "true");
    start_from_campaign(services::settings().attribution_source_campaigns[0]);
    set_up_interstitials(ads::instance());
    // A listed campaign and both remote values are not enough: the game's own service still
    // refuses.
    EXPECT_FALSE(ads::instance().is_interstitials_can_be_shown_to_the_user());

    auto const call = routine_runner::execute(ads::offer_interstitial());
    // Runs at first and is over after a single step, so the caller loses one frame and no ad
    // delays it.
    EXPECT_TRUE(call.is_running());
    player().step();
    EXPECT_FALSE(call.is_running());

    ask_for_ad();
    await_result();
    EXPECT_THAT(player().events(), Contains(sdk_event("_rewarded_end")));
}

TEST_F(dormant_ads, interstitials_keep_their_cooldowns_and_spare_paying_players)
{
    // The prefix checks that a campaign counts when its name merely contains a listed one.
    start_from_campaign("spring_" + services::settings().attribution_source_campaigns[0]);
    tunables().interstitials_ad_initial_cooldown_s = 5;
    tunables().interstitials_ad_cooldown_s = 10;
    ads service({}, true);
    set_up_interstitials(service);
    // About 2 of the 5 seconds have passed, which is too early.
    EXPECT_FALSE(is_interstitial_shown(service));

    // 2 + 4 = 6 seconds, past the first cooldown of 5.
    player().wait(4);
    EXPECT_TRUE(is_interstitial_shown(service));
    EXPECT_THAT(player().events(), IsSupersetOf({sdk_event("_interstitial_start"), sdk_event("_interstitial_end")}));
    expect_game_goes_on();
    // Together with the half second of the check above this is still short of the 10 seconds
    // between two ads. The 4 seconds further down take it past them.
    player().wait(7);
    EXPECT_FALSE(is_interstitial_shown(service));

    player().wait(4);
    // An ad that fails to show must still end the routine and hand the game back.
    local().calls().fail("ads.show");
    EXPECT_TRUE(is_interstitial_shown(service));
    expect_game_goes_on();

    // Two seconds of pass, outlasted by the wait of 4 below, so interstitials are allowed again.
    give_no_ads_pass(2);
    EXPECT_FALSE(service.is_interstitials_can_be_shown_to_the_user());
    player().wait(4);
    EXPECT_TRUE(service.is_interstitials_can_be_shown_to_the_user());
    // An empty entry will do: having any purchase on record is what spares the player.
    data().common.purchases.emplace_back();
    EXPECT_FALSE(service.is_interstitials_can_be_shown_to_the_user());
}

TEST_F(dormant_ads, a_player_from_an_unlisted_campaign_sees_no_interstitials)
{
    start_from_campaign("word_of_mouth");
    ads service({}, true);
    set_up_interstitials(service);
    // An ad is ready, so the refusal on the next line is due to the campaign.
    EXPECT_TRUE(service.is_interstitial_ads_available());
    EXPECT_FALSE(service.is_interstitials_can_be_shown_to_the_user());
}

TEST_F(dormant_ads, alternate_flows_end_although_their_adapters_send_nothing)
{
    start_playing();
    auto const ask = [this](ads& service) {
        ask_for_ad(service);
        await_result();
        EXPECT_FALSE(service.is_watching());
        expect_game_goes_on();
        // The comparison yields a plain bool. Returning back() itself would hand out a proxy into
        // the vector.
        return results.back() == true;
    };

    ads standby(standby_only, false);
    EXPECT_FALSE(ask(standby)) << "with no adapter";
    // The adapter is present but shows nothing, and the request has to end without a reward all
    // the same.
    standby_rewarded_ads::instance = place<standby_rewarded_ads>(standby_only);
    EXPECT_FALSE(ask(standby)) << "with one that shows nothing";
    EXPECT_THAT(player().events(), Contains("invalid_store"));
    tunables().always_available_ads = false;
    EXPECT_FALSE(ask(standby)) << "with one that never loads";

    ads second(adapter_b_only, false);
    place<idle_ads_adapter_b>();
    EXPECT_TRUE(ask(second)) << "this flow grants without an ad";
    // The reward given without an ad is not counted as an ad watched.
    EXPECT_EQ(data().common.ad_watched_count, 0);
}

TEST_F(dormant_ads, alternate_flows_reward_what_a_connected_network_reports)
{
    start_playing();
    ads standby(standby_only, false);
    standby_rewarded_ads::instance = place<connected<standby_rewarded_ads>>();
    watch_on(standby, *standby_rewarded_ads::instance, "standby");

    ads second(adapter_b_only, false);
    watch_on(second, *place<connected<idle_ads_adapter_b>>(), "network_b");

    // Sends the game's own service to the adapter placed below, which is why no separate one is
    // built here.
    tunables().fan_test = true;
    idle_ads_adapter_a::instance = place<connected<idle_ads_adapter_a>>();
    watch_on(ads::instance(), *idle_ads_adapter_a::instance, "network_a");

    // Three adapters with one ad each watched to the end. The three closed early are not counted,
    // and the separate count in ads_save_data is left alone.
    EXPECT_EQ(data().common.ad_watched_count, 3);
    EXPECT_EQ(data().ads_save_data.rewarded_ad_watched_count, 0);
}

TEST_F(dormant_ads, only_what_keeps_itself_outlives_the_scene)
{
    start_playing();
    // A ref turns false once its component is destroyed, which the checks at the end depend on.
    engine::ref const first = place<idle_ads_adapter_b>();
    EXPECT_EQ(place<idle_ads_adapter_b>(), nullptr);
    engine::ref const spare = place<spare_video_ads>();
    engine::ref const hidden_request = place<ads_permission_request>();
    engine::ref const shown_request = place<ads_permission_request>();
    // This call is all that sets the two requests apart, and it decides which one survives.
    shown_request->set_active(true);
    player().wait(1);
    EXPECT_NEAR(spare->m_time_without_ads, 1, 0.1);
    // The exact list shows that the rejected second adapter did not start initialising.
    EXPECT_THAT(player().events(), ElementsAre("network_b_start_initialize"));

    // Changing to the universe already in use still replaces the scene, and with it whatever does
    // not keep itself.
    auto const change = routine_runner::execute(application::instance().change_world(0));
    ASSERT_TRUE(step_until([&] { return !change.is_running(); }));
    EXPECT_TRUE(first);
    EXPECT_TRUE(shown_request);
    EXPECT_FALSE(hidden_request);
    EXPECT_FALSE(spare);
}

} // namespace
} // namespace velmora
