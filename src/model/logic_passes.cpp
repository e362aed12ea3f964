/*
 * Turns ad-removal and premium passes into boosts and crystals. An ad-removal pass is written into
 * the boost end times of the saved worlds, while the premium pass pays crystals per elapsed period
 * and closes itself at its end. Both passes store their end as a time in the common save data,
 * where 0 means there is no pass.
 */
#include "model/logic.h"

#include "common/debug.h"
#include "common/saturating_cast.h"
#include "model/live.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

namespace velmora {

namespace {

// The boost lasts for the whole pass, and what was left of it is added at the end.
void cover_with_pass(std::int64_t& end_time, std::int64_t now, std::int64_t pass_end_time)
{
    // A boost that has already run out adds nothing. With now 100, a boost ending at 160 and a
    // pass ending at 1000, the new end is 1060. A second call for the same pass would count the
    // covered time again, so call it once per pass.
    const std::int64_t remaining = end_time != 0 ? std::max<std::int64_t>(0, end_time - now) : 0;
    end_time = pass_end_time + remaining;
}

void cover_speed_boost(world_save_data& world, std::int64_t now, std::int64_t pass_end_time)
{
    world.speed_multipliers = logic::speed_boost_multiplier;
    cover_with_pass(world.speed_multipliers_end_time, now, pass_end_time);
}

void cover_profit_boost(world_save_data& world, std::int64_t now, std::int64_t pass_end_time)
{
    // Production only checks that this value is above 1 and then takes its factor from
    // ad_watch_energy_boost itself.
    world.profit_multipliers = static_cast<double>(live::common().ad_watch_energy_boost);
    cover_with_pass(world.profit_multipliers_end_time, now, pass_end_time);
}

std::int64_t count_unpaid_periods(const common_save_data& common, std::int64_t now)
{
    if (common.premium_pass_end_time == 0 || common.premium_pass_reward_period_s <= 0)
        return 0;
    // Time after the pass's end earns nothing, and an unfinished period waits. With the last
    // reward at 100, a period of 10, an end at 150 and now 137, 37 / 10 gives 3 periods.
    const auto unpaid = std::min(now, common.premium_pass_end_time) - common.premium_pass_last_reward_time;
    return std::max<std::int64_t>(0, unpaid) / common.premium_pass_reward_period_s;
}

void log_pass_time(std::string_view field, std::int64_t time, std::string_view prefix = "")
{
    debug::error(fmt::format("{}application.instance.data.common.premium_pass_{}:{}", prefix, field, time));
}

} // namespace

bool logic::is_no_ads_pass_active() const
{
    return live::now() < live::common().no_ads_pass_end_time;
}

bool logic::is_premium_pass_active() const
{
    return live::now() < live::common().premium_pass_end_time;
}

void logic::apply_ad_removal_pass_to_speed_boost(
    world_save_data& world, int world_index, std::int64_t current_time, std::int64_t pass_end_time)
{
    if (!is_speed_boost_available_in_world_by_index(world_index))
        return;
    debug::error("apply_ad_removal_pass_to_speed_boost");
    cover_speed_boost(world, current_time, pass_end_time);
}

void logic::apply_ad_removal_pass_to_profit_boost(
    world_save_data& world, int /*world_index*/, std::int64_t current_time, std::int64_t pass_end_time)
{
    debug::error("apply_ad_removal_pass_to_profit_boost");
    cover_profit_boost(world, current_time, pass_end_time);
}

void logic::apply_ad_removal_pass_to_world(
    world_save_data& world, int world_index, std::int64_t current_time, std::int64_t pass_end_time)
{
    if (is_speed_boost_available_in_world_by_index(world_index)) {
        debug::error("apply_ad_removal_pass_to_world: 0");
        cover_speed_boost(world, current_time, pass_end_time);
    }
    debug::error("apply_ad_removal_pass_to_world: 1");
    cover_profit_boost(world, current_time, pass_end_time);
}

void logic::apply_ad_removal_pass_to_all_worlds(std::int64_t current_time, std::int64_t pass_end_time)
{
    for (int index = 0; index < common_save_data::world_count; ++index)
        apply_ad_removal_pass_to_world(live::document().worlds.get(index), index, current_time, pass_end_time);
    // One save after the loop covers the changes to all the worlds.
    live::save();
}

void logic::end_expired_no_ads_pass(std::int64_t now)
{
    auto& end_time = live::common().no_ads_pass_end_time;
    // At now == end_time the pass is already inactive but is closed only on a later call. Clearing
    // the field before sending lets listeners see no pass and keeps the signal from being sent
    // twice.
    if (end_time == 0 || end_time >= now)
        return;
    end_time = 0;
    m_on_no_ads_pass_ended.send();
}

void logic::pay_premium_pass(std::int64_t now)
{
    auto& common = live::common();
    auto periods = count_unpaid_periods(common, now);
    if (periods < 1)
        return;

    auto& paid_until = common.premium_pass_last_reward_time;
    log_pass_time("end_time", common.premium_pass_end_time);
    log_pass_time("last_reward_time", paid_until);
    debug::error(fmt::format("num_periods_passed:{}", periods));
    log_pass_time("last_reward_time1", paid_until);
    // Advances by whole periods and not to now, so the started period still counts next time.
    paid_until += periods * common.premium_pass_reward_period_s;
    log_pass_time("last_reward_time2", paid_until);

    // The end is recognised by equality, so the time from the last reward to the pass's end must
    // be a whole number of periods. With the last reward at 100, a period of 10 and an end at 130,
    // a late call counts 3 periods, closes the pass and pays 2.
    if (paid_until == common.premium_pass_end_time) {
        --periods; // Periods are paid in advance, and none begins at the pass's end.
        paid_until = 0;
        common.premium_pass_end_time = 0;
        m_on_premium_pass_ended.send();
        log_pass_time("end_time", common.premium_pass_end_time, "END 2 ");
    }
    if (periods > 0) {
        const auto crystals = credit_up_to<std::int64_t>(common.crystals,
            saturating_multiply(periods, common.premium_pass_crystals_reward_per_period),
            std::numeric_limits<int>::max());
        app_hooks::get().push_pending_crystals(crystals);
        debug::error(fmt::format("give crystals:{}", crystals));
    }
    live::save();
}

} // namespace velmora
