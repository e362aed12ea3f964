#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace services {

// An ad network as analytics reports it: its tag, and the fragments by which its name is recognised.
struct ad_network_tag {
    std::string tag;
    std::vector<std::string> fragments;
    std::string exact_name;
};

// An attribution event that fires once per install, when its key is reported for its universe after more than that
// many launches and minutes since the first one.
struct one_time_event {
    int world = 0;
    std::string key;
    std::string token;
    int after_launches = 0;
    int after_minutes = 0;
};

// Everything that belongs to one deployment of the game and not to its code: addresses, ids, keys and tokens.
struct deployment_settings {
    std::string app_version;
    std::string package_id;
    std::string store_app_id;

    std::string support_email;
    std::string privacy_policy_url;
    std::string discord_server_url;
    std::string music_author_instagram_url;
    std::string music_author_tiktok_url;

    // An endpoint that the deployment does not have is empty, and a request to it fails.
    std::string time_endpoint;
    std::string exchange_rate_endpoint;
    std::string time_server;

    std::string backend_name;
    std::string social_network_name;
    std::string web_client_id;
    // The games service's id of each achievement, by the achievement's analytics event.
    std::map<std::string, std::string> achievement_ids;

    std::string cipher_pass_phrase;
    std::string cipher_salt;

    std::string adjust_app_token;
    std::string adjust_purchase_event;
    std::string adjust_rewarded_event;
    std::string adjust_tutorial_event;
    std::string adjust_reset_event;
    std::array<std::array<std::string, 3>, 3> adjust_reset_events;
    std::string second_world_event;
    std::string third_world_event;
    std::string all_items_event;
    std::string rewarded_without_ad_event;
    std::string interstitial_event;
    std::array<std::string, 3> max_number_events;
    std::array<std::string, 3> world_finished_events;
    std::vector<one_time_event> one_time_events;
    std::string appsflyer_dev_key;
    std::string tenjin_api_key;
    std::string attribution_source_network;
    std::array<std::string, 2> attribution_source_campaigns;

    std::string ad_sdk_key;
    std::string ad_sdk_name;
    std::string ad_event_prefix;
    std::string ad_platform_name;
    std::string ad_revenue_source;
    std::string rewarded_ad_unit_id;
    std::string interstitial_ad_unit_id;
    std::string standby_ad_unit_id;
    std::string standby_test_ad_unit_id;
    // In the order in which they are tried.
    std::vector<ad_network_tag> ad_network_tags;
};

// The contents of assets/settings.json, read on first use. Only tests change them.
deployment_settings& settings();

} // namespace services
