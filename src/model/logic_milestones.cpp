#include "model/logic.h"

#include "model/live.h"

#include <algorithm>
#include <limits>

namespace velmora {

int logic::get_max_level(int index) const
{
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
    if (is_maximum_energy_level(index, level))
        return milestones.back();
    return *std::ranges::find_if(milestones, [&](const level_t& milestone) { return milestone.m_level > level; });
}

int logic::get_prev(int index, int level) const
{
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
    int lowest_level = std::numeric_limits<int>::max();
    for (const auto& record : disaster_records())
        lowest_level = std::min(lowest_level, record.level);

    const auto is_ahead = [&](const all_levels_reward& reward) { return reward.m_level > lowest_level; };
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
    return reached && reached == &m_all_levels_reward.back();
}

bool logic::is_game_over() const
{
    const auto records = disaster_records();
    for (int index = 0; index < std::ssize(records); ++index) {
        if (!is_maximum_energy_level(index, records[index].level))
            return false;
    }
    return !records.empty();
}

} // namespace velmora
