#include "common/debug.h"
#include "model/model_fixture.h"
#include "services/settings.h"
#include "support/remote_amounts.h"

#include <algorithm>
#include <limits>
#include <set>
#include <string>

namespace velmora {
namespace {

// Answers with the values that it is given, and throws when asked for another key or another type.
struct fixed_remote : services::remote_configuration {
    // Initializing the tunables is expected to use the getters alone. Should it ever start to
    // fetch or activate by itself, the exception makes the tests fail.
    services::reply<> set_fetch_timeout(double) override { throw std::logic_error("Unused"); }
    services::reply<> set_defaults(services::remote_values) override { throw std::logic_error("Unused"); }
    services::reply<> fetch() override { throw std::logic_error("Unused"); }
    services::reply<> activate() override { throw std::logic_error("Unused"); }
    // The lookup throws for an absent key and std::get for another type, so a tunable registered
    // as a number but read as a flag cannot pass unnoticed.
    bool get_bool(const std::string& key) const override { return std::get<bool>(values.at(key)); }
    std::int64_t get_long(const std::string& key) const override { return std::get<std::int64_t>(values.at(key)); }
    // Throws even for a known key, so a tunable that is read as a double fails every test that
    // calls fetch.
    double get_double(const std::string&) const override { throw std::logic_error("Unused"); }
    std::string get_string(const std::string& key) const override { return std::get<std::string>(values.at(key)); }

    services::remote_values values;
};

// Every key that remote configuration serves. A tunable that is added, renamed or lost shows here by its name.
std::set<std::string> const remote_keys{"accelerator_price", "accepted_version_android", "accepted_version_ios",
    "ad_impression_test", "ad_impression_test2", "ad_watch_energy_boost_price", "add_decimals_for_crystal_upgrade",
    "add_purchase_to_db", "add_recipe_to_db", "adjust_app_token", "adjust_purchase_event", "adjust_rewarded_event",
    "adjust_tutorial_event", "after_offline_ads_available", "after_offline_crystals", "allow_reaching_max_game_number",
    "always_available_ads", "applovin_test", "appsflyer_android_app_id", "appsflyer_dev_key", "appsflyer_ios_app_id",
    "auth_for_network_time", "black_hole_ad_multiplier", "black_hole_percentage", "check_for_rewards",
    "crystal_upgrade_0_price", "crystal_upgrade_0_x", "crystal_upgrade_1_price", "crystal_upgrade_1_x",
    "crystal_upgrade_2_price", "crystal_upgrade_2_x", "crystal_upgrade_3_price", "crystal_upgrade_3_x",
    "crystals_to_keep_progress", "delay_after_ad_close_ms", "developer_build", "developer_ids",
    "developer_test_ads_value", "disaster_boost", "discord_server_url", "experiment_group", "experiment_name",
    "fan_test", "first_time_buyer_offer_duration_d", "fixed_dark_energy", "force_inaps_only_for_ios",
    "forse_false_consent", "free_gift_time_warp_duration_s", "free_gift_time_warp_pause_s",
    "free_gift_time_warp_session", "free_profit_boost_wait_h", "free_reward_crystals_max", "free_reward_crystals_min",
    "free_reward_duration_s", "free_reward_power_crystals_max", "free_reward_power_crystals_min",
    "free_reward_warps_max", "free_reward_warps_min", "free_speed_boost_wait_h", "game_over_crystals", "gsi_test_0",
    "gsi_test_1", "iap_only", "iap_only_test_started", "initialize_game_services", "interstitials_ad_cooldown_s",
    "interstitials_ad_initial_cooldown_s", "interstitials_attribution_filter", "interstitials_attribution_filter_ios",
    "log_mmp_debug_data", "log_mmp_debug_data_ios", "log_network_id", "log_purchases", "max_offer_version",
    "min_offer_version", "new_start_lifetime_ab_start", "new_start_lifetime_energy", "no_ad_im_from_admob",
    "no_ads_pass_iap_version_index", "no_ads_v0_crystals", "notification_test3", "num_free_rewards_daily",
    "num_time_fetches", "offer_duration_in_sec", "offer_pause_in_sec", "price_for_profit_boost",
    "price_for_speed_boost", "profit_boost_h", "profit_multipliers_available", "quick_warps_hours",
    "quick_warps_pack_count", "quick_warps_price", "remaind_disaster_boost_sec", "remaind_free_reward_sec",
    "remaind_special_offer_sec", "reset_ads_available", "save_data_to_server_every_sec", "seconds_to_wait_ads",
    "seconds_to_wait_ads_after_load", "send_ad_impression", "send_ad_impression_to_adjust",
    "send_ad_impression_to_database", "send_ad_network_name_event", "send_facebook_purchase_event",
    "send_facebook_purchase_event_ios", "send_kochava_ad_prodcut_event", "send_kochave_purchase_event",
    "send_saves_fo_user_id", "send_saves_to_db", "sessions_count_for_discord", "sessions_for_ad_after_offline",
    "sessions_for_first_time_buyer_offer", "sessions_for_free_reward", "sessions_for_profit_boost",
    "sessions_for_special_offer", "sessions_for_speed_boost", "shop_experiment_0", "show_about_music_dialog",
    "show_accelerators_in_shop", "show_accelerators_in_shop_ios", "show_ad_watch_energy_boost_in_shop",
    "show_ad_watch_energy_boost_in_shop_ios", "show_log", "show_no_ads_forever_in_shop", "show_no_ads_pass_in_shop",
    "show_no_ads_pass_in_shop_ios", "show_offer_on_start", "show_offer_on_start_every_session", "show_policy_dialog",
    "show_premium_pass_in_shop", "show_premium_pass_in_shop_ios", "show_reset_button",
    "show_reset_stuck_button_in_menu", "show_xsmall_crystals", "special_offer_test", "special_offers_version",
    "speed_boost_h", "speed_boost_max_periods", "start_offer_version", "support_email", "tenjin_api_key", "test_value",
    "time_offline_to_show_ad_sec", "use_adjust", "use_appsflyer", "use_black_hole", "use_bytebrew",
    "use_cloud_functions_time", "use_cloudflare_time", "use_connect_account", "use_disaster_boosts", "use_discord",
    "use_facebook_android", "use_facebook_ios", "use_firestore_save_data_compression", "use_flurry",
    "use_free_gift_time_warp", "use_free_gift_time_warp_ios", "use_ga", "use_google_play_games", "use_interstitial_ads",
    "use_interstitial_ads_ios", "use_local_currency_conversion_for_firebase", "use_new_numbers_format",
    "use_new_world_reset_way", "use_playfab", "use_playfab_time", "use_reward_close_hack", "use_separated_free_rewards",
    "use_speed_boost", "use_tenjin", "use_test_ad", "wait_for_fcf", "wait_for_fcf_sec", "world_1_production_divider",
    "world_3_unlock_price"};

class configuration : public model_fixture {
protected:
    // Leaves m_remote holding the complete set that was read, which the key test relies on. The
    // argument is taken by value because the merge fills it up.
    void fetch(services::remote_values served)
    {
        // Has to come first: the service throws for keys it does not hold, and a test serves only
        // a few of them.
        tunables().add_defaults(m_remote.values);
        // A merge moves over only the keys that the target lacks, so a served value wins over the
        // built-in one.
        served.merge(m_remote.values);
        m_remote.values = served;
        tunables().initialize(m_remote);
    }

    fixed_remote m_remote;
};

TEST_F(configuration, without_served_values_the_built_in_ones_hold)
{
    fetch({});
    std::set<std::string> served;
    // Nothing was served, so these are exactly the keys that the tunables register themselves.
    for (auto const& [key, value] : m_remote.values)
        served.insert(key);
    // On failure ContainerEq lists both the missing and the unexpected keys, which is more use
    // than two long sets printed in full.
    EXPECT_THAT(served, testing::ContainerEq(remote_keys));
    EXPECT_EQ(tunables().world_3_unlock_price, 100);
    // This default is not a constant of the tunables but comes from the settings.
    EXPECT_EQ(tunables().adjust_app_token, services::settings().adjust_app_token);
    EXPECT_EQ(tunables().interstitials_attribution_filter.sources.size(), 2u);
    // The iOS filter has a default of its own, empty where the general one names two sources.
    EXPECT_THAT(tunables().interstitials_attribution_filter_ios.sources, IsEmpty());
    EXPECT_THAT(tunables().disaster_boost.values, ElementsAre(testing::FieldsAre(2, 60, 100)));
    EXPECT_EQ(tunables().get_num_premium_pass_periods(), 30);
}

TEST_F(configuration, served_values_replace_remote_tunables_only)
{
    // A key may differ from its member: notification_test3 sets notification_test. The key
    // cloud_save_cooldown_s is absent from the list above, so the 1 served for it is ignored and
    // 120 stays.
    fetch({{"notification_test3", true}, {"speed_boost_h", 9}, {"experiment_name", "b"}, {"cloud_save_cooldown_s", 1},
        {"disaster_boost", R"({"values":[{"multiplier":3},{"duration_s":5,"probability":1}]})"}});
    EXPECT_TRUE(tunables().notification_test);
    EXPECT_EQ(tunables().speed_boost_h, 9);
    EXPECT_EQ(tunables().experiment_name, "b");
    EXPECT_EQ(tunables().cloud_save_cooldown_s, 120);
    EXPECT_THAT(
        tunables().disaster_boost.values, ElementsAre(testing::FieldsAre(3, 60, 50), testing::FieldsAre(2, 5, 1)));
}

TEST_F(configuration, unreadable_json_keeps_the_built_in_value)
{
    // One bad entry spoils the whole list: the readable multiplier of 3 is not taken over either.
    // The second value breaks off after its first brace and leaves both built-in sources in place.
    fetch({{"disaster_boost", R"({"values":[{"multiplier":3},"x"]})"}, {"interstitials_attribution_filter", "{"}});
    EXPECT_THAT(tunables().disaster_boost.values, ElementsAre(testing::FieldsAre(2, 60, 100)));
    EXPECT_EQ(tunables().interstitials_attribution_filter.sources.size(), 2u);
}

// Refers to the shared list and does not copy it, so an amount added there is covered by the next
// test at once.
constexpr auto const& amount_keys = remote_amount_keys;

TEST_F(configuration, a_served_amount_below_zero_reads_as_zero)
{
    constexpr auto lowest = std::numeric_limits<std::int64_t>::min();
    constexpr auto highest = std::numeric_limits<std::int64_t>::max();
    // The pairs take both ends of the 64-bit range and the steps around zero. The highest value
    // has to come back whole, which an amount kept in a narrower integer would not manage.
    for (const auto& [served, read] :
        {std::pair{lowest, std::int64_t{0}}, {-1, 0}, {0, 0}, {1, 1}, {highest, highest}}) {
        services::remote_values values;
        for (const char* key : amount_keys)
            values[key] = served;
        values["show_offer_on_start_every_session"] = served;
        // Doubled braces print as single ones, and {0} puts the same number in all three fields.
        // The clamp to -9..9 keeps it within the int that the comparison below uses.
        values["disaster_boost"]
            = fmt::format(R"({{"values":[{{"multiplier":{0},"duration_s":{0},"probability":{0}}}]}})",
                std::clamp<std::int64_t>(served, -9, 9));
        fetch(values);

        // Writing the defaults into an empty map reads back what the tunables hold now, so all
        // amounts can be checked by key without naming their members.
        services::remote_values taken;
        tunables().add_defaults(taken);
        for (const char* key : amount_keys)
            EXPECT_EQ(std::get<std::int64_t>(taken.at(key)), read) << key << " served as " << served;
        // Not an amount: -1 there means every launch.
        EXPECT_EQ(tunables().show_offer_on_start_every_session, served);
        // Repeats the clamp and then the cut at zero: the lowest value becomes -9 and then 0, the
        // highest becomes 9.
        const int boost = std::max(0, static_cast<int>(std::clamp<std::int64_t>(served, -9, 9)));
        EXPECT_THAT(tunables().disaster_boost.values, ElementsAre(testing::FieldsAre(boost, boost, boost)));
    }
}

TEST_F(configuration, the_log_viewer_follows_show_log)
{
    // A line logged while show_log is off is lost, not held back, so switching it on later does
    // not bring it up.
    debug::log("dropped");
    tunables().show_log = true;
    debug::log("kept");
    EXPECT_THAT(debug::lines(), ElementsAre("kept"));
}

TEST_F(configuration, the_catalogue_finds_its_products_by_full_id)
{
    auto& shared = context::current();
    // Adding or removing a product means changing this count.
    EXPECT_EQ(shared.m_purchases.size(), 14u);
    EXPECT_THAT(
        shared.find_purchase("com.brisvane.velmora.special_offer_v3")->m_pack, testing::FieldsAre(300, 12, 2, 7));
    EXPECT_EQ(shared.find_purchase("com.brisvane.velmora.small_crystals_amount")->m_amount, 55);
    // The bare name finds nothing; the package prefix is part of the id.
    EXPECT_EQ(shared.find_purchase("small_crystals_amount"), nullptr);
}

} // namespace
} // namespace velmora
