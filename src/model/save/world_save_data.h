#pragma once

#include "common/fields.h"

#include <cstdint>
#include <vector>

namespace velmora {

// The progress in one universe. Times are Unix seconds of the network clock, and an end time of 0 means "not running".
struct world_save_data {
    // How many levels one press of a level button buys.
    enum class upgrade_type_t : std::uint32_t { x1, x10, x100, Next, Max, count };

    // The state of one disaster; it pairs with the row of the disaster table at the same index.
    struct disaster_desc {
        // The price of the first level after the managers' discounts.
        double get_initial_cost(int world_index) const;

        int level = 0;
        int index = 0;
        int max_level_reached = 0; // The highest milestone ever reached, or the highest level past the last.
        double production_in_sec = 0;
        double initial_cost = 0;
        double coefficient = 0;
        double timer = 0;
        double duration = 0; // Of one cycle, before any speed-up.
        double cost = 0; // Of the level held, not of the next.
        bool active = false;
        bool has_manager = false;
        bool has_cheaper_manager = false;
        bool has_small_cheaper_manager = false;
        bool in_progress = false;
        std::int64_t boost_end_time = 0;
        std::int64_t boost_duration = 0;
        double boost_multiplier = 1;
        std::int64_t crystal_upgrades_count = 0;

        RECORD_FIELDS(level, index, max_level_reached, production_in_sec, initial_cost, coefficient, timer, duration,
            cost, active, has_manager, has_cheaper_manager, has_small_cheaper_manager, in_progress, boost_end_time,
            boost_duration, boost_multiplier, crystal_upgrades_count)
    };

    // Notes when the player left. An earlier absence that has not been credited yet keeps its start.
    void begin_absence(std::int64_t now);

    std::vector<disaster_desc> disasters;
    double atoms = 0; // Destroyed since the last time travel.
    double lifetime_atoms = 0;
    double start_lifetime_energy = 0; // The lifetime total that the dark energy owned stands for.
    double session_energy = 0;
    std::vector<int> actived_upgrades; // Rows of the upgrade table.
    std::vector<int> actived_dark_upgrades;
    double pending_offline_energy = 0; // Credited already, but not yet shown.
    double pending_offline_duration = 0;
    double energy = 0;
    double boost = 1;
    double dark_energy = 0;
    double spent_dark_energy = 0;
    double permanent_multipliers = 0; // Their sum.
    double profit_multipliers = 0;
    std::int64_t profit_multipliers_end_time = 0;
    std::int64_t profit_multipliers_available = 8;
    std::int64_t profit_multipliers_day = 0;
    double speed_multipliers = 0;
    std::int64_t speed_multipliers_end_time = 0;
    std::int64_t speed_multipliers_available = 4;
    std::int64_t speed_multipliers_day = 0;
    std::int64_t num_resets_on_stuck = 0;
    std::int64_t num_accelerators = 0;
    std::int64_t max_reward_level_reached = 0;
    std::int64_t lost_focus_time = 0; // The start of the absence still to be credited, or 0.
    upgrade_type_t upgrade_type = upgrade_type_t::x1;
    double maximum_atoms_achieved = 0;
    double black_hole_energy = 0;
    std::int64_t power_crystals_created = 0;
    bool fast_upgrade = false;
    bool is_game_over = false;
    bool is_game_over_shown = false;
    bool is_max_number_reached = false;
    std::int64_t num_game_overs = 0;
    std::int64_t power_crystal_upgrades = 0;
    std::int64_t num_time_travels = 0;
    double seconds_from_last_save = 0;
    bool game_over_bonus_given = false;

    RECORD_FIELDS(disasters, atoms, lifetime_atoms, start_lifetime_energy, session_energy, actived_upgrades,
        actived_dark_upgrades, pending_offline_energy, pending_offline_duration, energy, boost, dark_energy,
        spent_dark_energy, permanent_multipliers, profit_multipliers, profit_multipliers_end_time,
        profit_multipliers_available, profit_multipliers_day, speed_multipliers, speed_multipliers_end_time,
        speed_multipliers_available, speed_multipliers_day, num_resets_on_stuck, num_accelerators,
        max_reward_level_reached, lost_focus_time, upgrade_type, maximum_atoms_achieved, black_hole_energy,
        power_crystals_created, fast_upgrade, is_game_over, is_game_over_shown, is_max_number_reached, num_game_overs,
        power_crystal_upgrades, num_time_travels, seconds_from_last_save, game_over_bonus_given)
};

} // namespace velmora
