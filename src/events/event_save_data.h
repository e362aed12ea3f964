/*
 * Gathers the state of a timed event in one record: its time span, points, goals, rewards, boost
 * and bought offers. A new record has no goals or rewards and both times at 0.
 */
#pragma once

#include "common/fields.h"
#include "common/variable.h"
#include "events/event_goal.h"
#include "events/event_goal_reward.h"
#include "model/purchase_item.h"

#include <cstdint>
#include <vector>

namespace velmora {

// The player's state in the running timed event.
struct event_save_data {
    enum class event_boost_t { none, golden_boost, platinum_boost };

    std::int64_t start_time = 0;
    std::int64_t end_time = 0;
    variable<std::int64_t> points;
    std::vector<event_goal> tasks;
    std::vector<event_goal_reward> task_rewards;
    bool final_rewarded = false;
    bool is_first_open = true;
    event_boost_t event_boost = event_boost_t::none;
    std::vector<purchase_item::product> bought_event_offers;

    // The macro sees only the names passed to it, so a new field must be added here too.
    RECORD_FIELDS(start_time, end_time, points, tasks, task_rewards, final_rewarded, is_first_open, event_boost,
        bought_event_offers)
};

} // namespace velmora
