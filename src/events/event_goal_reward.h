/*
 * Describes one reward as plain data: its kind, its amount, the points that unlock it and whether
 * it has been claimed.
 */
#pragma once

#include "common/fields.h"

#include <string>

namespace velmora {

// A reward of a timed event, unlocked by event points.
struct event_goal_reward {
    enum class type {
        power_crystals,
        reality_crystals,
        timewarp_express,
        mind_crystals,
        timewarp_1d,
        timewarp_7d,
        timewarp_14d,
        multiplier_x3,
        multiplier_x12,
        multiplier_x27,
        // Not a reward: get_localized_name gives it an empty name.
        count
    };

    std::string get_localized_name() const;

    type m_type = type::mind_crystals;
    int m_amount = 1;
    int m_point_to_unlock = 50;
    bool m_claimed = false;

    RECORD_FIELDS(m_type, m_amount, m_point_to_unlock, m_claimed)
};

} // namespace velmora
