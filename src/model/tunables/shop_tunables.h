/*
 * Sets the defaults for what the shop shows, what it charges and how long passes last. Showing an
 * item and pricing it are separate members, so a price can change while its item stays hidden.
 */
#pragma once

#include "common/fields.h"

#include <cstdint>

namespace velmora {

// The shop, time warps and passes.
struct shop_tunables {
    std::int64_t quick_warps_pack_count = 10;
    std::int64_t quick_warps_hours = 3;
    std::int64_t quick_warps_price = 50;
    bool show_xsmall_crystals = false;
    std::int64_t ad_watch_energy_boost_price = 30;
    bool show_ad_watch_energy_boost_in_shop = false;
    bool show_accelerators_in_shop = false;
    std::int64_t accelerator_price = 60;
    bool show_no_ads_forever_in_shop = false;
    std::int64_t no_ads_v0_crystals = 200;
    std::int64_t no_ads_pass_iap_version_index = 0;
    bool show_no_ads_pass_in_shop = false;
    bool show_premium_pass_in_shop = false;

    // Served by remote configuration, but without effect in this build.
    bool show_ad_watch_energy_boost_in_shop_ios = false;
    bool show_accelerators_in_shop_ios = false;
    bool show_no_ads_pass_in_shop_ios = false;
    bool show_premium_pass_in_shop_ios = false;

    // Whether a member stands in this list decides whether remote configuration can change it; the
    // durations and rewards of the passes are left out.
    RECORD_FIELDS(quick_warps_pack_count, quick_warps_hours, quick_warps_price, show_xsmall_crystals,
        ad_watch_energy_boost_price, show_ad_watch_energy_boost_in_shop, show_ad_watch_energy_boost_in_shop_ios,
        show_accelerators_in_shop, show_accelerators_in_shop_ios, accelerator_price, show_no_ads_forever_in_shop,
        no_ads_v0_crystals, no_ads_pass_iap_version_index, show_no_ads_pass_in_shop, show_no_ads_pass_in_shop_ios,
        show_premium_pass_in_shop, show_premium_pass_in_shop_ios)

    // Built in: remote configuration cannot change these.
    std::int64_t ad_watch_energy_boost_mult = 2;
    // 30 days of 86400 seconds.
    std::int64_t no_ads_pass_duration_s = 2592000;
    std::int64_t premium_pass_duration_s = 2592000;
    std::int64_t premium_pass_reward_period_s = 86400;
    // With these defaults a premium pass spans 2592000 / 86400 = 30 periods, so 11 crystals for
    // each come to 330.
    std::int64_t premium_pass_crystals_reward_per_period = 11;
    std::int64_t premium_pass_multiplier_one_time = 11;
};

} // namespace velmora
