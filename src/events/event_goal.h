#pragma once

#include "common/fields.h"

#include <cstdint>
#include <string>

namespace velmora {

// One goal of a timed event, with the counters gathered since it was set.
struct event_goal {
    enum class type {
        none,
        enter_event,
        money_in_business,
        reach_level_in_business,
        money_spend,
        money_upgrades_have,
        investors_have,
        watch_ad,
        claim_money,
        business_earn,
        investors_earn,
        count
    };

    void on_money(double value) { m_money_spend += value; }
    void on_money_earn(double value) { m_money_earn += value; }
    void on_business_earn(double value) { m_business_earn += value; }
    void on_investors_earn(double value) { m_investors_earn += value; }
    void on_wached_ad() { ++is_watched_ads; }
    double CalculateMoneySpendAmount() const { return m_money_spend; }

    // The index comes from the save, so the universe being played may have no such disaster.
    bool has_disaster() const;
    std::string get_desc() const;
    float get_progress_value() const; // From 0 to 1.
    std::string get_progress_string() const;
    bool is_finished() const;
    std::int64_t special_time_left() const; // In seconds.
    bool is_special_expired() const { return special_time_left() <= 0; }

    double m_money = 0;
    double m_target_value = 0;
    double m_init_value = 0;
    int m_business_index = 0;
    type m_type = type::none;
    bool m_is_special = false;
    int m_reward_points = 0;
    std::int64_t m_end_time = 0;
    double m_money_spend = 0;
    double m_business_earn = 0;
    double m_investors_earn = 0;
    double m_money_earn = 0;
    int is_watched_ads = 0;

    RECORD_FIELDS(m_money, m_target_value, m_init_value, m_business_index, m_type, m_is_special, m_reward_points,
        m_end_time, m_money_spend, m_business_earn, m_investors_earn, m_money_earn, is_watched_ads)
};

} // namespace velmora
