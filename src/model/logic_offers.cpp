/*
 * Renews free rewards and timed offers once their time has come, and tells whether the free time
 * warp can be taken. renew_free_rewards and renew_offers choose one scheme each from the tunables
 * and pass on the current time in seconds. The chosen scheme compares that time with what the
 * common save data holds and writes the next end, kind and amount back there. Calling them
 * repeatedly is fine, since nothing changes while a reward or offer is still current.
 */
#include "model/logic.h"

#include "common/saturating_cast.h"
#include "engine/random.h"
#include "model/calendar.h"
#include "model/live.h"

#include <algorithm>

namespace velmora {

namespace {

using free_reward = common_save_data::free_reward;

constexpr std::int64_t rotating_offers = 0;
constexpr std::int64_t first_time_buyer_offer = 1;

// Both bounds are included; crossed bounds give the minimum.
std::int64_t draw_between(std::int64_t min, std::int64_t max)
{
    // The range excludes its upper end, hence the added 1: bounds of 5 and 10 draw from 5 to 10.
    // The sum is made in 64 bits so that a maximum equal to the largest int does not overflow.
    return engine::random::range(saturating_cast<int>(min), std::int64_t{saturating_cast<int>(max)} + 1);
}

std::int64_t draw_amount(std::int64_t kind)
{
    const auto& tunables = live::tunables();
    switch (kind) {
    case free_reward::mind_crystals:
        return draw_between(tunables.free_reward_crystals_min, tunables.free_reward_crystals_max);
    case free_reward::quick_warps:
        return draw_between(tunables.free_reward_warps_min, tunables.free_reward_warps_max);
    // Power crystals, and any kind without a case of its own, end up here.
    default:
        return draw_between(tunables.free_reward_power_crystals_min, tunables.free_reward_power_crystals_max);
    }
}

void renew_separate_rewards(std::int64_t now)
{
    const int today = calendar::day_of_year(now);
    auto& rewards = live::common().free_rewards;
    bool renewed = false;
    for (int slot = 0; slot < std::ssize(rewards); ++slot) {
        auto& reward = rewards[slot];
        if (reward.day == today)
            continue;
        reward.day = today;
        // The slot's position is its kind, and slots beyond the power crystals repeat that kind.
        reward.type = std::min<int>(slot, free_reward::power_crystals);
        reward.amount = draw_amount(reward.type);
        renewed = true;
    }
    // One save covers all the slots renewed in this call, and a call that finds every slot current
    // saves nothing.
    if (renewed)
        live::save();
}

void renew_combined_reward(std::int64_t now)
{
    auto& common = live::common();
    const auto& tunables = live::tunables();
    // A reward whose end time has not passed is left alone, so its kind and amount stay fixed
    // while it is on offer.
    if (tunables.iap_only || common.free_reward_end_time >= now
        || common.sessions_count < tunables.sessions_for_free_reward)
        return;
    common.free_reward_end_time = now + tunables.free_reward_duration_s;
    common.free_reward_type = engine::random::range(0, free_reward::kind_count);
    // The kind must be drawn first, as it decides which bounds the amount is drawn from.
    common.free_reward_amount = draw_amount(common.free_reward_type);
    live::save();
}

void rotate_special_offer(std::int64_t now)
{
    auto& common = live::common();
    const auto& tunables = live::tunables();
    if (shop_hooks::get().is_special_offer_renewal_blocked()
        || common.sessions_count < tunables.sessions_for_special_offer
        || common.offer_end_time + tunables.offer_pause_in_sec >= now)
        return;
    common.offer_end_time = now + tunables.offer_duration_in_sec;
    common.offer_available = 1;
    common.offer_initial_count = 1;
    // Versions go round from the smallest to the largest: with bounds of 2 and 5, version 4 is
    // followed by 5 and 5 by 2. A negative result is raised to 0.
    const bool was_last = common.offer_version >= tunables.max_offer_version;
    common.offer_version = std::max<std::int64_t>(0, was_last ? tunables.min_offer_version : common.offer_version + 1);
}

void start_first_time_buyer_offer(std::int64_t now)
{
    auto& common = live::common();
    const auto& tunables = live::tunables();
    // An end time of 0 means that the offer has not started yet. Once set, it is not set again
    // here, so the offer runs a single time.
    if (common.first_time_offer_end_time == 0 && common.sessions_count >= tunables.sessions_for_first_time_buyer_offer)
        common.first_time_offer_end_time = now + tunables.first_time_buyer_offer_duration_d * calendar::seconds_per_day;
}

} // namespace

void logic::renew_free_rewards(std::int64_t now)
{
    if (shop_hooks::get().is_free_reward_renewal_blocked())
        return;
    if (live::tunables().use_separated_free_rewards)
        renew_separate_rewards(now);
    else
        renew_combined_reward(now);
}

void logic::renew_offers(std::int64_t now)
{
    // Any other version renews no offer at all.
    const auto version = live::tunables().special_offers_version;
    if (version == rotating_offers)
        rotate_special_offer(now);
    else if (version == first_time_buyer_offer)
        start_first_time_buyer_offer(now);
}

bool logic::use_free_gift_time_warp() const
{
    const auto& tunables = live::tunables();
    return tunables.use_free_gift_time_warp && live::common().sessions_count >= tunables.free_gift_time_warp_session;
}

bool logic::is_free_gift_time_warp_available() const
{
    // The ready time must lie strictly in the past, and the feature has to be switched on and its
    // session reached as well.
    return use_free_gift_time_warp() && live::common().free_time_warp_ready_time < live::now();
}

} // namespace velmora
