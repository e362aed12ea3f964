/*
 * Runs the timed boosts of a universe and of its single disasters, together with the daily
 * allowances that pay for them. An end time of 0 means that no boost runs. Starting a boost sets
 * its multiplier and moves its end time, and end_expired_boosts() later clears both and tells how
 * much of an absence the boost covered. Disaster boosts are drawn as offers first and get an end
 * time only when on_disaster_boosted() starts them.
 */
#include "model/logic.h"

#include "common/debug.h"
#include "common/probability_random.h"
#include "common/saturating_cast.h"
#include "model/calendar.h"
#include "model/live.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <limits>

namespace velmora {

namespace {

using calendar::seconds_per_hour;

bool take_one(std::int64_t& allowance)
{
    if (allowance <= 0)
        return false;
    --allowance;
    return true;
}

// The last midnight in UTC at or before that time.
std::int64_t floor_to_day(std::int64_t unix_seconds)
{
    const std::int64_t days = unix_seconds / calendar::seconds_per_day;
    // Division truncates towards zero, so a time before 1970 needs one day less: -1 gives the
    // midnight a day before the epoch, not the epoch itself.
    const bool is_before = unix_seconds % calendar::seconds_per_day < 0;
    return (days - (is_before ? 1 : 0)) * calendar::seconds_per_day;
}

void extend(std::int64_t& end_time, std::int64_t hours)
{
    // A running boost is lengthened from its end, so 2 hours added with 1 hour left make 3.
    if (end_time == 0)
        end_time = live::now();
    end_time = saturating_add(end_time, saturating_multiply(hours, seconds_per_hour));
}

// Gives how long an ended boost went on after `left_at`.
double end_if_expired(std::int64_t& end_time, double& multiplier, std::int64_t now, std::int64_t left_at)
{
    double overlap = 0;
    // A boost that ends exactly now still counts as running. For one that ended at 1600 after the
    // player left at 1000, the overlap is 600 seconds; one that ended before the player left gives
    // 0.
    if (end_time != 0 && end_time < now) {
        overlap = std::max(0.0, static_cast<double>(end_time) - static_cast<double>(left_at));
        end_time = 0;
    }
    // Also drops a multiplier that has no end time, which would otherwise never expire.
    if (end_time == 0)
        multiplier = 0;
    return overlap;
}

const config::disaster_boost_t::value& draw(const std::vector<config::disaster_boost_t::value>& boosts)
{
    // Each index is weighted by its probability. The list must not be empty, which
    // draw_disaster_boosts() checks before it calls.
    probability_random<int> choice(0);
    for (int index = 0; index < std::ssize(boosts); ++index)
        choice.add_value_probability(index, static_cast<float>(boosts[index].probability));
    return boosts[choice.get_random_value()];
}

} // namespace

bool logic::is_speed_boost_available() const
{
    return live::tunables().iap_only || live::world().speed_multipliers_available != 0;
}

bool logic::is_profit_boost_available() const
{
    return live::tunables().iap_only || live::world().profit_multipliers_available != 0;
}

void logic::on_speed_boosted()
{
    auto& world = live::world();
    // The allowance is taken before anything changes, so a refusal leaves the boost untouched.
    // Repeated boosts add time, while the multiplier is set again and does not stack.
    if (!live::tunables().iap_only && !take_one(world.speed_multipliers_available))
        return;
    world.speed_multipliers = speed_boost_multiplier;
    extend(world.speed_multipliers_end_time, live::tunables().speed_boost_h);
}

void logic::on_profit_boosted(bool used_ads)
{
    auto& world = live::world();
    // Only a boost earned with an ad uses up the allowance.
    if (used_ads && !take_one(world.profit_multipliers_available))
        return;
    world.profit_multipliers = static_cast<double>(live::common().ad_watch_energy_boost);
    extend(world.profit_multipliers_end_time, live::tunables().profit_boost_h);
}

void logic::on_disaster_boosted(int world_index, int index, std::int64_t duration_in_sec)
{
    debug::error(fmt::format("BOOSTED!{},{}", index, duration_in_sec));
    // The end is counted from now, so a second start replaces the first instead of adding to it.
    // An index without a record throws before the save.
    live::document().worlds.get(world_index).disasters.at(index).boost_end_time = live::now() + duration_in_sec;
    live::save();
}

void logic::refill_daily_allowances(world_save_data& world, std::int64_t now)
{
    auto& common = live::common();
    auto& kept = m_refilled_days;
    const auto days = [&] {
        return std::array{world.speed_multipliers_day, world.profit_multipliers_day, common.reset_ads_day,
            common.after_offline_ads_day};
    };
    // The days are compared as well as the time, because another universe's record or a restarted
    // one can hold different days within the same window.
    if (m_keeps_values && kept.from <= now && now < kept.until && kept.days == days())
        return;

    // Each allowance has its own hour, so that there is something new at several times of the day. Each refill is
    // saved at once, as the model's other grants are.
    refilled_days seen{
        .from = std::numeric_limits<std::int64_t>::min(), .until = std::numeric_limits<std::int64_t>::max()};
    const auto refill = [&](std::int64_t& allowance, std::int64_t& day, int shift_hours, std::int64_t amount) {
        // A shift of -6 hours moves the change of day to 06:00 UTC, 6 moves it to 18:00 and 12 to
        // noon.
        const std::int64_t shift = shift_hours * seconds_per_hour;
        const int today = calendar::day_of_year(now + shift);
        // The day of the year is the same from one midnight in UTC to the next.
        const std::int64_t midnight = floor_to_day(now + shift) - shift;
        // Narrows the window to the time in which none of the four days changes: at 13:00 UTC it
        // runs from 12:00 to 18:00.
        seen.from = std::max(seen.from, midnight);
        seen.until = std::min(seen.until, saturating_add(midnight, calendar::seconds_per_day));
        if (day == today)
            return;
        day = today;
        // Sets the full amount, so what was left of yesterday's allowance does not carry over.
        allowance = amount;
        live::save();
    };

    const auto& tunables = live::tunables();
    refill(world.speed_multipliers_available, world.speed_multipliers_day, -6, tunables.speed_boost_max_periods);
    refill(world.profit_multipliers_available, world.profit_multipliers_day, 6, tunables.profit_multipliers_available);
    refill(common.reset_ads_available, common.reset_ads_day, 0, tunables.reset_ads_available);
    refill(common.after_offline_ads_available, common.after_offline_ads_day, 12, tunables.after_offline_ads_available);
    // Read after the refills; the days from before them would not match at the next call.
    seen.days = days();
    kept = seen;
}

void logic::draw_disaster_boosts(world_save_data& world, std::int64_t now)
{
    const auto& boosts = live::tunables().disaster_boost.values;
    for (auto& record : records_of(world)) {
        const bool has_ended = record.boost_end_time != 0 && record.boost_end_time < now;
        // A duration of 0 marks a record without an offer. An offer that waits or a boost that
        // runs is kept.
        if (!has_ended && record.boost_duration != 0)
            continue;
        // Cleared before the check for an empty list, so an ended boost is closed even when there
        // is nothing new to draw.
        record.boost_end_time = 0;
        if (boosts.empty())
            continue;
        const auto& offer = draw(boosts);
        record.boost_multiplier = std::max(1, offer.multiplier);
        record.boost_duration = offer.duration_s;
    }
}

logic::boosted_spans logic::end_expired_boosts(world_save_data& world, std::int64_t now)
{
    // Each overlap is reported once: the end times are cleared here, so a second call gives 0 for
    // the same boosts.
    return {
        .profit
        = end_if_expired(world.profit_multipliers_end_time, world.profit_multipliers, now, world.lost_focus_time),
        .speed = end_if_expired(world.speed_multipliers_end_time, world.speed_multipliers, now, world.lost_focus_time),
    };
}

} // namespace velmora
