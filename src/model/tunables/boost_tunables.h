#pragma once

#include "common/fields.h"

#include <cstdint>
#include <vector>

namespace velmora {

// Boosts, the black hole and offline earnings.
struct boost_tunables {
    // The boosts that a disaster may be offered, each with its chance in percent.
    struct disaster_boost_t {
        struct value {
            int multiplier = 2;
            int duration_s = 60;
            int probability = 50;

            RECORD_FIELDS(multiplier, duration_s, probability)
        };

        std::vector<value> values;

        RECORD_FIELDS(values)
    };

    bool use_speed_boost = true;
    std::int64_t speed_boost_h = 4;
    std::int64_t speed_boost_max_periods = 6; // The daily allowance.
    std::int64_t profit_boost_h = 4;
    std::int64_t profit_multipliers_available = 8; // The daily allowance.
    std::int64_t price_for_speed_boost = 2;
    std::int64_t price_for_profit_boost = 2;
    std::int64_t free_speed_boost_wait_h = 24;
    std::int64_t free_profit_boost_wait_h = 24;
    bool use_disaster_boosts = false;
    disaster_boost_t disaster_boost;
    std::int64_t remaind_disaster_boost_sec = 30;
    bool use_black_hole = false;
    std::int64_t black_hole_percentage = 15;
    std::int64_t black_hole_ad_multiplier = 2;
    std::int64_t after_offline_ads_available = 12; // The daily allowance.
    std::int64_t after_offline_crystals = 2;
    std::int64_t time_offline_to_show_ad_sec = 120;
    std::int64_t reset_ads_available = 10; // The daily allowance.
    std::int64_t crystals_to_keep_progress = 10;

    RECORD_FIELDS(use_speed_boost, speed_boost_h, speed_boost_max_periods, profit_boost_h, profit_multipliers_available,
        price_for_speed_boost, price_for_profit_boost, free_speed_boost_wait_h, free_profit_boost_wait_h,
        use_disaster_boosts, disaster_boost, remaind_disaster_boost_sec, use_black_hole, black_hole_percentage,
        black_hole_ad_multiplier, after_offline_ads_available, after_offline_crystals, time_offline_to_show_ad_sec,
        reset_ads_available, crystals_to_keep_progress)

    // Built in: remote configuration cannot change these.
    std::int64_t get_more_after_offline_price = 10;
    std::int64_t get_more_after_offline_mult = 7;
    std::int64_t get_even_more_to_show_s = 7200;
};

} // namespace velmora
