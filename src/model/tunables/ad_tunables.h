#pragma once

#include "common/fields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// Rewarded and interstitial ads.
struct ad_tunables {
    // The install sources whose players may be shown interstitials.
    struct attribution_config {
        struct source_t {
            std::string network = "unknown";
            std::string campaign = "unknown";

            RECORD_FIELDS(network, campaign)
        };

        std::vector<source_t> sources;

        RECORD_FIELDS(sources)
    };

    bool always_available_ads = true;
    std::int64_t seconds_to_wait_ads = 3;
    std::int64_t seconds_to_wait_ads_after_load = 5;
    bool use_reward_close_hack = true;
    std::int64_t delay_after_ad_close_ms = 2000;
    bool fan_test = false; // Prefer the second ad network when it has an ad ready.
    bool send_ad_impression_to_database = false;
    bool send_ad_network_name_event = false;
    bool ad_impression_test2 = true; // Report each paid impression with its revenue.
    bool use_interstitial_ads = false;
    std::int64_t interstitials_ad_initial_cooldown_s = 30;
    std::int64_t interstitials_ad_cooldown_s = 60;
    attribution_config interstitials_attribution_filter;
    bool iap_only = false; // The variant without rewarded ads.

    // Served by remote configuration, but without effect in this build.
    bool use_test_ad = false;
    bool send_ad_impression = true;
    bool ad_impression_test = false;
    bool log_network_id = false;
    bool no_ad_im_from_admob = false;
    bool use_interstitial_ads_ios = false;
    attribution_config interstitials_attribution_filter_ios;
    bool force_inaps_only_for_ios = false;

    RECORD_FIELDS(always_available_ads, seconds_to_wait_ads, seconds_to_wait_ads_after_load, use_reward_close_hack,
        delay_after_ad_close_ms, fan_test, use_test_ad, send_ad_impression, send_ad_impression_to_database,
        send_ad_network_name_event, ad_impression_test, ad_impression_test2, log_network_id, no_ad_im_from_admob,
        use_interstitial_ads, use_interstitial_ads_ios, interstitials_ad_initial_cooldown_s,
        interstitials_ad_cooldown_s, interstitials_attribution_filter, interstitials_attribution_filter_ios, iap_only,
        force_inaps_only_for_ios)
};

} // namespace velmora
