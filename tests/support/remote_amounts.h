#pragma once

#include <array>

namespace velmora {

// Every remote reward, price, allowance and factor that credits or charges, listed apart from the game's own list so
// that a key dropped from it fails the tests that serve hostile values.
inline constexpr std::array<char const*, 35> remote_amount_keys{"game_over_crystals", "crystal_upgrade_0_x",
    "crystal_upgrade_1_x", "crystal_upgrade_2_x", "crystal_upgrade_3_x", "crystal_upgrade_0_price",
    "crystal_upgrade_1_price", "crystal_upgrade_2_price", "crystal_upgrade_3_price", "world_3_unlock_price",
    "speed_boost_h", "speed_boost_max_periods", "profit_boost_h", "profit_multipliers_available",
    "price_for_speed_boost", "price_for_profit_boost", "black_hole_percentage", "black_hole_ad_multiplier",
    "after_offline_ads_available", "after_offline_crystals", "reset_ads_available", "crystals_to_keep_progress",
    "free_reward_crystals_min", "free_reward_crystals_max", "free_reward_power_crystals_min",
    "free_reward_power_crystals_max", "free_reward_warps_min", "free_reward_warps_max",
    "free_gift_time_warp_duration_s", "quick_warps_pack_count", "quick_warps_hours", "quick_warps_price",
    "ad_watch_energy_boost_price", "accelerator_price", "no_ads_v0_crystals"};

} // namespace velmora
