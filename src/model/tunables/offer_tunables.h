/*
 * Keeps the defaults for free rewards, special offers and gift time warps as plain values without
 * logic. All members are listed in RECORD_FIELDS, those without effect included, so none is built
 * in. Units differ between members and the suffix tells them apart: _s and _sec count seconds, _d
 * counts days, and the sessions_for_ members count launches.
 */
#pragma once

#include "common/fields.h"

#include <cstdint>

namespace velmora {

// Free rewards, special offers, and the number of launches after which each feature appears.
struct offer_tunables {
    // Minimum and maximum come in pairs and nothing here orders them, so move both when a new
    // minimum would pass its maximum.
    std::int64_t free_reward_crystals_min = 2;
    std::int64_t free_reward_crystals_max = 4;
    std::int64_t free_reward_power_crystals_min = 2;
    std::int64_t free_reward_power_crystals_max = 5;
    std::int64_t free_reward_warps_min = 1;
    std::int64_t free_reward_warps_max = 2;
    std::int64_t free_reward_duration_s = 7200;
    bool use_separated_free_rewards = false;
    // In seconds: 11110 is 3 hours, 5 minutes and 10 seconds.
    std::int64_t remaind_free_reward_sec = 11110;
    std::int64_t offer_duration_in_sec = 86400;
    std::int64_t offer_pause_in_sec = 86400;
    bool show_offer_on_start = true;
    std::int64_t start_offer_version = 1;
    std::int64_t min_offer_version = 1;
    std::int64_t max_offer_version = 4;
    std::int64_t special_offers_version = 0; // 0: rotating offers; 1: the first-time buyer's offer.
    std::int64_t sessions_for_speed_boost = 2;
    std::int64_t sessions_for_profit_boost = 3;
    std::int64_t sessions_for_ad_after_offline = 4;
    std::int64_t sessions_for_free_reward = 3;
    std::int64_t sessions_for_special_offer = 7;
    std::int64_t sessions_for_first_time_buyer_offer = 4;
    // In days, unlike the offer duration above: 7 here is 604800 seconds.
    std::int64_t first_time_buyer_offer_duration_d = 7;
    std::int64_t show_offer_on_start_every_session = 1; // Every n-th launch; -1: every launch.
    std::int64_t free_gift_time_warp_pause_s = 7200;
    std::int64_t free_gift_time_warp_duration_s = 1800;
    std::int64_t free_gift_time_warp_session = 3;
    bool use_free_gift_time_warp = false;

    // Served by remote configuration, but without effect in this build.
    std::int64_t num_free_rewards_daily = 1;
    std::int64_t remaind_special_offer_sec = 145;
    bool use_free_gift_time_warp_ios = false;

    // A renamed member must be renamed here too. The order differs from that of the declarations:
    // num_free_rewards_daily stands among the free rewards, though it is declared near the end.
    RECORD_FIELDS(free_reward_crystals_min, free_reward_crystals_max, free_reward_power_crystals_min,
        free_reward_power_crystals_max, free_reward_warps_min, free_reward_warps_max, free_reward_duration_s,
        use_separated_free_rewards, num_free_rewards_daily, remaind_free_reward_sec, offer_duration_in_sec,
        offer_pause_in_sec, show_offer_on_start, start_offer_version, min_offer_version, max_offer_version,
        special_offers_version, sessions_for_speed_boost, sessions_for_profit_boost, sessions_for_ad_after_offline,
        sessions_for_free_reward, sessions_for_special_offer, sessions_for_first_time_buyer_offer,
        first_time_buyer_offer_duration_d, show_offer_on_start_every_session, remaind_special_offer_sec,
        free_gift_time_warp_pause_s, free_gift_time_warp_duration_s, free_gift_time_warp_session,
        use_free_gift_time_warp, use_free_gift_time_warp_ios)
};

} // namespace velmora
