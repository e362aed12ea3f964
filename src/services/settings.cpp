/*
 * Loads the deployment's settings from a JSON asset into one process-wide object and hands out a
 * mutable reference to it, so a change is seen by all later readers. The file is read and parsed
 * while that object is constructed, and a missing asset or bad JSON surfaces as an exception from
 * settings().
 */
#include "services/settings.h"

#include "engine/lifetime.h"
#include "engine/resources.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace services {

// The member names double as the JSON keys. Reading throws when a listed key is absent, so a new
// field needs an entry both here and in the asset, even if its value is empty.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ad_network_tag, tag, fragments, exact_name)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(one_time_event, world, key, token, after_launches, after_minutes)

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(deployment_settings, app_version, package_id, store_app_id, support_email,
    privacy_policy_url, discord_server_url, music_author_instagram_url, music_author_tiktok_url, time_endpoint,
    exchange_rate_endpoint, time_server, backend_name, social_network_name, web_client_id, achievement_ids,
    cipher_pass_phrase, cipher_salt, adjust_app_token, adjust_purchase_event, adjust_rewarded_event,
    adjust_tutorial_event, adjust_reset_event, adjust_reset_events, second_world_event, third_world_event,
    all_items_event, rewarded_without_ad_event, interstitial_event, max_number_events, world_finished_events,
    one_time_events, appsflyer_dev_key, tenjin_api_key, attribution_source_network, attribution_source_campaigns,
    ad_sdk_key, ad_sdk_name, ad_event_prefix, ad_platform_name, ad_revenue_source, rewarded_ad_unit_id,
    interstitial_ad_unit_id, standby_ad_unit_id, standby_test_ad_unit_id, ad_network_tags)

namespace {

// Loading sits in a constructor so that process_wide cannot hand out values that were not read.
struct loaded_settings {
    loaded_settings()
    {
        auto const text = engine::resources::read("settings.json");
        if (!text)
            throw std::runtime_error("settings.json is missing from the assets");
        nlohmann::json::parse(*text).get_to(values);
    }

    deployment_settings values;
};

} // namespace

deployment_settings& settings()
{
    return engine::process_wide<loaded_settings>().values;
}

} // namespace services
