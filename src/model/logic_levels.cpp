/*
 * Buys levels for disasters and hands out what those levels earn. A press goes through upgrade,
 * which asks count_levels_to_buy how many levels the buy mode, the maximum and the energy allow,
 * and then through upgrade_num, which raises and charges them. Crystals and the toast text gather
 * in a level_batch and are paid after the last level, followed by a full update of production and
 * cost and the check for the end of the game. The math_only pair raises and charges levels in the
 * same way but leaves out rewards, toasts and reports.
 */
#include "model/logic.h"

#include "common/debug.h"
#include "common/localization.h"
#include "common/saturating_cast.h"
#include "model/live.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>
#include <utility>

namespace velmora {

namespace {

using buy_mode = world_save_data::upgrade_type_t;

// Milestones that only pay crystals, or multiply by next to nothing, get no toast.
constexpr double smallest_announced_multiplier = 1.01;

// The feats in the first universe that attribution is told about.
constexpr int reported_all_disasters_level = 5000;
constexpr int reported_disaster_index = 9;
constexpr int reported_disaster_level = 9750;

const char* name_of(logic::multiplier_type type)
{
    return type == logic::multiplier_type::speed ? "speed" : "power";
}

std::string disaster_key(int index)
{
    return fmt::format("DN_{}", index);
}

void report_first_world_feat(const std::string& key)
{
    if (live::common().world_index != 0)
        return;
    report_hooks::get().try_fire_one_time_event(0, key);
    if (live::tunables().developer_build)
        debug::error(key);
}

} // namespace

// What a purchase of several levels has earned; it is announced once, at the end.
struct logic::level_batch {
    std::string message;
    std::int64_t mind_crystals = 0;
    std::int64_t power_crystals = 0;
};

bool logic::has_any_villain() const
{
    return std::ranges::any_of(
        disaster_records(), [](const auto& record) { return record.active && record.has_manager; });
}

bool logic::are_all_disasters_active() const
{
    // An empty list counts as all active, as all_of is true for it.
    return std::ranges::all_of(disaster_records(), &world_save_data::disaster_desc::active);
}

bool logic::run(int index)
{
    // True only if the disaster was not yet in progress; calling it on a running one changes
    // nothing and gives false.
    return !std::exchange(live::disaster(index).in_progress, true);
}

bool logic::activate(int index)
{
    auto& common = live::common();
    report_hooks::get().try_fire_one_time_event(common.world_index, disaster_key(index));
    if (!upgrade(index))
        return false;
    // The flag is set after the purchase because count_levels_to_buy grants its single-level
    // fallback only to a record that is not active.
    live::disaster(index).active = true;

    if (common.world_index == 0 && !common.world_0_all_items_unlocked && are_all_disasters_active()) {
        // The flag goes into the save before the report is sent, and it keeps the report from
        // being repeated on later activations.
        common.world_0_all_items_unlocked = true;
        live::save();
        report_hooks::get().world_0_all_items_unlocked();
    }
    return true;
}

bool logic::upgrade(int index)
{
    const int count = count_levels_to_buy(index, is_unlimited_level_allowed());
    if (count > 0)
        upgrade_num(index, count, false);
    return count > 0;
}

// Energy is not checked here: upgrade has already matched the count to it, and another caller must
// do so itself, since charging stops at zero instead of refusing. A count of zero or less raises
// nothing.
void logic::upgrade_num(int index, int num_upgrades, bool is_free_upgrade)
{
    auto& record = live::disaster(index);
    const bool starts_at_maximum = is_maximum_energy_level(index, record.level);
    if (!is_unlimited_level_allowed()) {
        if (starts_at_maximum)
            return;
        num_upgrades = cut_to_maximum(index, record.level, num_upgrades);
    }

    // The level is an int and the count is added to it, so the count is limited even where the
    // maximum does not apply.
    num_upgrades = std::min(num_upgrades, levels_below_largest(record.level));

    level_batch batch;
    // Past the last milestone there is nothing left for the disaster to reach, so the whole count
    // goes up in one step and only the record of the highest level follows.
    if (starts_at_maximum) {
        raise_levels(index, num_upgrades, is_free_upgrade);
        record.max_level_reached = std::max(record.max_level_reached, record.level);
    } else {
        // Only a milestone or an all-disasters reward earns anything, so the levels between them are raised at once.
        for (int left = num_upgrades; left > 0;) {
            // The plain levels stop one short of the next rewarding one, which is then raised
            // alone. Buying 5 at level 8 with a reward at 10 raises one plain level to 9, one with
            // rewards to 10, and then goes on with the remaining 3.
            const int plain = std::min(left, next_rewarding_level(index, record.level) - record.level - 1);
            raise_levels(index, plain, is_free_upgrade);
            left -= plain;
            if (left > 0) {
                raise_level_with_rewards(index, is_free_upgrade, batch);
                --left;
            }
        }
    }
    pay_and_announce(batch);
    update_production_and_cost();
    report_first_game_over();
}

bool logic::upgrade_math_only(int index)
{
    // Passing false keeps the purchase within the last milestone whatever the tunables allow.
    const int count = count_levels_to_buy(index, false);
    if (count > 0)
        upgrade_num_math_only(index, count, false);
    return count > 0;
}

void logic::upgrade_num_math_only(int index, int num_upgrades, bool is_free_upgrade)
{
    const int level = live::disaster(index).level;
    raise_levels(
        index, std::min(cut_to_maximum(index, level, num_upgrades), levels_below_largest(level)), is_free_upgrade);
    update_production_and_cost();
}

int logic::get_num_upgrades(int index, int level) const
{
    return count_requested_levels(index, level, is_unlimited_level_allowed());
}

int logic::cut_to_maximum(int index, int level, int count) const
{
    return is_maximum_energy_level(index, level) ? 0 : std::min(count, get_max_level(index) - level);
}

int logic::count_requested_levels(int index, int level, bool unlimited) const
{
    // The limited count is the unlimited one cut at the last milestone. With a maximum of 100,
    // level 95 and the x10 mode, 10 becomes 5.
    if (!unlimited)
        return cut_to_maximum(index, level, count_requested_levels(index, level, true));
    return std::min(count_unlimited_levels(index, level), levels_below_largest(level));
}

int logic::count_unlimited_levels(int index, int level) const
{
    const auto mode = live::world().upgrade_type;
    if (mode == buy_mode::x1)
        return 1;
    if (mode == buy_mode::x10)
        return 10;
    if (mode == buy_mode::x100)
        return 100;
    // Next asks for the levels up to the coming milestone, so level 30 with a milestone at 50
    // gives 20. At the maximum no milestone is left, and the mode falls through to the count of
    // available upgrades below.
    if (mode == buy_mode::Next && !is_maximum_energy_level(index, level))
        return get_next(index, level) - level;

    const auto& record = live::disaster(index);
    const double base_price = record.get_initial_cost(live::common().world_index);
    return saturating_cast<int>(get_max_upgrades_available(record.coefficient, base_price, index));
}

// A press buys all that it asks for or nothing, except that a disaster not owned yet settles for its first level.
int logic::count_levels_to_buy(int index, bool unlimited) const
{
    const auto& record = live::disaster(index);
    const auto is_affordable = [&](int count) { return get_price_of_levels(index, count) <= live::world().energy; };
    const int requested = count_requested_levels(index, record.level, unlimited);
    // A disaster at its maximum requests 0 levels when the limit applies, and this ends the
    // purchase before a price is asked for.
    if (requested < 1)
        return 0;
    if (is_affordable(requested))
        return requested;
    // With x10 chosen and energy for only four levels, an owned disaster gets none and one not yet
    // owned gets one.
    return !record.active && is_affordable(1) ? 1 : 0;
}

void logic::raise_level(int index, bool is_free)
{
    auto& record = live::disaster(index);
    ++record.level;
    update_production_and_cost(index, true);
    // A batch's price is clamped to the biggest number, so its levels may add up to more than the energy.
    if (auto& energy = live::world().energy; !is_free)
        energy = std::max(0.0, energy - record.cost);
}

void logic::raise_levels(int index, int count, bool is_free)
{
    if (count <= 0)
        return;
    // The price is worked out before the level changes, because the call is given only the index
    // and the count and not the level to start from.
    const double price = get_price_of_raising(index, count);
    auto& record = live::disaster(index);
    record.level += count;
    update_production_and_cost(index, true);
    if (auto& energy = live::world().energy; !is_free)
        energy = std::max(0.0, energy - price);
}

// The first level above this one that is a milestone of the disaster or a reward of all disasters.
int logic::next_rewarding_level(int index, int level) const
{
    // If nothing lies ahead the largest int is returned, which upgrade_num treats as a reward too
    // far away to cut the plain levels short.
    int next = std::numeric_limits<int>::max();
    const auto note = [&](int candidate) {
        if (candidate > level)
            next = std::min(next, candidate);
    };
    for (const auto& milestone : m_levels.at(index))
        note(milestone.m_level);
    for (const auto& reward : m_all_levels_reward)
        note(reward.m_level);
    return next;
}

void logic::raise_level_with_rewards(int index, bool is_free, level_batch& batch)
{
    const auto& record = live::disaster(index);
    // Both the coming milestone and the present reward are read before the level rises; afterwards
    // the same calls could already give the following ones. Beyond the last milestone
    // get_next_level keeps returning that one, and the equality test below then fails, so it is
    // not noted again.
    const auto& milestone = get_next_level(index, record.level);
    const auto* reward_before = get_the_reward_all_disasters_achieved();
    raise_level(index, is_free);

    const auto* reward = get_the_reward_all_disasters_achieved();
    // Levels only rise here, so a reward that differs from the one before cannot be null. The
    // stored highest reward level keeps one that was granted earlier from being paid twice.
    if (reward != reward_before && live::world().max_reward_level_reached < reward->m_level)
        note_all_disasters_reward(*reward, batch);
    if (record.level == milestone.m_level && record.max_level_reached < milestone.m_level)
        note_milestone(index, milestone, batch);
}

void logic::note_all_disasters_reward(const all_levels_reward& reward, level_batch& batch)
{
    if (reward.m_level == reported_all_disasters_level)
        report_first_world_feat("all 5000 level world 1");

    // Crystals add up over the batch, while the message is replaced, so the toast tells of the
    // last announced gain. When one level brings both kinds, the milestone is noted second and its
    // message wins.
    live::world().max_reward_level_reached = reward.m_level;
    batch.mind_crystals += reward.m_mind_crystals;
    batch.power_crystals += reward.m_power_crystals;
    if (reward.m_multiplier > smallest_announced_multiplier) {
        batch.message = fmt::format(
            "All disasters {} increased in x{} times", name_of(reward.m_multiplier_type), reward.m_multiplier);
    }
}

void logic::note_milestone(int index, const level_t& milestone, level_batch& batch)
{
    live::disaster(index).max_level_reached = milestone.m_level;
    if (index == reported_disaster_index && milestone.m_level == reported_disaster_level)
        report_first_world_feat("maxed last disaster world 1");

    if (milestone.m_multiplier > smallest_announced_multiplier) {
        batch.message = fmt::format("{} velmora {} increased in x{} times",
            localization::localize(disaster_key(milestone.m_affected_disaster_index)),
            name_of(milestone.m_multiplier_type), milestone.m_multiplier);
    }
}

void logic::pay_and_announce(const level_batch& batch)
{
    if (!batch.message.empty())
        screen_hooks::get().show_level_toast(batch.message);
    if (batch.mind_crystals == 0 && batch.power_crystals == 0)
        return;

    auto& common = live::common();
    // The reward screen takes plain ints, and the limit handed to both credits is the largest of
    // them.
    constexpr std::int64_t shown_at_most = std::numeric_limits<int>::max();
    const auto mind_crystals = credit_up_to<std::int64_t>(common.crystals, batch.mind_crystals, shown_at_most);
    const auto power_crystals = credit_up_to<std::int64_t>(common.power_crystals, batch.power_crystals, shown_at_most);
    live::save();
    screen_hooks::get().show_crystal_reward(static_cast<int>(mind_crystals), static_cast<int>(power_crystals), true);
}

void logic::report_first_game_over()
{
    // The flag is set only once the game is over, because the exchange is not reached before that.
    // It is then saved ahead of the reports, so later upgrades do not repeat them.
    if (!is_game_over() || std::exchange(live::world().is_game_over_shown, true))
        return;
    live::save();
    report_hooks::get().log_event("game_over");
    report_hooks::get().log_event(fmt::format("game_over_universe_{}", live::common().world_index));
    if (!live::tunables().use_new_world_reset_way)
        screen_hooks::get().show_game_over();
}

} // namespace velmora
