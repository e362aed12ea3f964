/*
 * Answers which milestones and all-disasters rewards a level has reached, and how far the reached
 * ones multiply a disaster's speed and profit. The milestones of a disaster and the shared rewards
 * are both searched from front to back, so the code relies on ascending levels. Multipliers come
 * from m_effects, where each effect names the disaster whose level unlocks it. Their products are
 * kept together with the levels they were worked out for, and are rebuilt when those differ.
 */
#include "model/logic.h"

#include "model/live.h"

#include <algorithm>
#include <limits>

namespace velmora {

int logic::get_max_level(int index) const
{
    // Each disaster needs at least one milestone, since the last one defines its maximum and
    // back() has no meaning on an empty list.
    return m_levels.at(index).back().m_level;
}

bool logic::is_maximum_energy_level(int index, int level) const
{
    return level >= get_max_level(index);
}

int logic::get_next(int index, int level) const
{
    return get_next_level(index, level).m_level;
}

const logic::level_t& logic::get_next_level(int index, int level) const
{
    const auto& milestones = m_levels.at(index);
    // Returning early at the maximum also guarantees the search below a hit: under it, at least
    // the last milestone lies above the level, so the result can be dereferenced.
    if (is_maximum_energy_level(index, level))
        return milestones.back();
    return *std::ranges::find_if(milestones, [&](const level_t& milestone) { return milestone.m_level > level; });
}

int logic::get_prev(int index, int level) const
{
    // Below the first milestone the answer is 0. With milestones at 10, 25 and 50, level 30 gives
    // 25 and level 25 gives 25 itself.
    int previous = 0;
    for (const auto& milestone : m_levels.at(index)) {
        if (milestone.m_level <= level)
            previous = milestone.m_level;
    }
    return previous;
}

double logic::get_unlock_multiplier(int index, int level) const
{
    return get_next_level(index, level).m_multiplier;
}

bool logic::is_unlimited_level_allowed() const
{
    return live::tunables().allow_reaching_max_game_number;
}

std::span<const logic::all_levels_reward> logic::get_reached_rewards() const
{
    // The slowest disaster decides: levels 120, 80 and 200 reach the rewards up to 80. With no
    // records the starting value stays, and every reward counts as reached.
    int lowest_level = std::numeric_limits<int>::max();
    for (const auto& record : disaster_records())
        lowest_level = std::min(lowest_level, record.level);
    return get_reached_rewards(lowest_level);
}

std::span<const logic::all_levels_reward> logic::get_reached_rewards(int lowest_level) const
{
    const auto is_ahead = [&](const all_levels_reward& reward) { return reward.m_level > lowest_level; };
    // The result is a view into m_all_levels_reward, not a copy, so it must not outlive a change
    // to that list.
    return {m_all_levels_reward.begin(), std::ranges::find_if(m_all_levels_reward, is_ahead)};
}

const logic::all_levels_reward* logic::get_the_reward_all_disasters_achieved() const
{
    const auto reached = get_reached_rewards();
    return reached.empty() ? nullptr : &reached.back();
}

bool logic::is_all_group_rewards_achieved() const
{
    const auto* reached = get_the_reward_all_disasters_achieved();
    // The null test comes first, which also keeps back() from being called on an empty reward
    // list.
    return reached && reached == &m_all_levels_reward.back();
}

bool logic::is_game_over() const
{
    const auto records = disaster_records();
    for (int index = 0; index < std::ssize(records); ++index) {
        if (!is_maximum_energy_level(index, records[index].level))
            return false;
    }
    // Without records the loop finds nothing unfinished, so the empty case has to be turned into
    // false here.
    return !records.empty();
}

double logic::own_levels_multiplier(const disaster_records_t& records, int index, bool speed, bool profit) const
{
    // Equal flags ask for both kinds in one product, or for neither, which gives 1; only the
    // separate products are kept, so this case is walked each time.
    if (speed == profit)
        return records.at(index).active ? walk_own_levels_multiplier(records, index, speed, profit) : 1;
    const auto both = own_levels_multipliers(records, index);
    return speed ? both.speed : both.profit;
}

logic::own_products logic::own_levels_multipliers(const disaster_records_t& records, int index) const
{
    // Activity is tested before the kept products are used, as they are compared by level alone
    // and would not notice a change of this flag.
    if (!records.at(index).active)
        return {.speed = 1, .profit = 1};
    if (const auto* kept = kept_milestones_products(records))
        return {.speed = kept->speed.at(index), .profit = kept->profit.at(index)};
    return {.speed = walk_own_levels_multiplier(records, index, true, false),
        .profit = walk_own_levels_multiplier(records, index, false, true)};
}

// The milestones acting on a disaster are those of every disaster, so their products are kept until any level changes.
// A list too short to hold every disaster that a milestone names is walked as it is.
const logic::reached_milestones_products* logic::kept_milestones_products(const disaster_records_t& records) const
{
    if (!m_keeps_values || records.size() < m_effects.size())
        return nullptr;
    auto& kept = m_reached_milestones_products;
    // Comparing all levels is enough to spot a stale result, because the walk reads nothing else
    // from the records. The pointer returned refers to the model's own storage, whose contents the
    // next rebuild replaces.
    if (!std::ranges::equal(kept.levels, records, {}, {}, &world_save_data::disaster_desc::level)) {
        kept.levels.clear();
        kept.speed.clear();
        kept.profit.clear();
        for (const auto& record : records)
            kept.levels.push_back(record.level);
        for (int disaster = 0; disaster < std::ssize(m_effects); ++disaster) {
            kept.speed.push_back(walk_own_levels_multiplier(records, disaster, true, false));
            kept.profit.push_back(walk_own_levels_multiplier(records, disaster, false, true));
        }
    }
    return &kept;
}

double logic::walk_own_levels_multiplier(const disaster_records_t& records, int index, bool speed, bool profit) const
{
    double product = 1;
    const auto multiply = [&](const std::vector<effect>& effects) {
        for (const auto& effect : effects) {
            // The level that counts is that of the source disaster, which need not be the one
            // being multiplied. Two reached effects of 2 and 3 give 6, and none gives 1.
            if (records.at(effect.source_index).level >= effect.level)
                product *= effect.multiplier;
        }
    };
    if (speed)
        multiply(m_effects.at(index).speed);
    if (profit)
        multiply(m_effects.at(index).profit);
    return product;
}

} // namespace velmora
