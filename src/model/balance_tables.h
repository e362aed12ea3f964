#pragma once

#include "engine/resources.h"
#include "events/event_goal_reward.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora {

// A balance table that cannot be played; the message names the file and the row.
class table_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The balance of one universe. A row's index is its identity, in the other tables and in the players' saves, so the
// rows of a shipped table are never reordered.
struct balance_tables {
    enum class multiplier_type { profit, speed };

    struct disaster {
        std::string localization_id;
        engine::sprite icon;
        double cost = 0; // Of the first level.
        double coefficient = 0; // Each level costs this many times the one before.
        double duration = 0;
        double productivity = 0; // Per second and level.
    };

    // A manager.
    struct villain {
        int disaster_id = 0;
        std::string name;
        std::string localization_id;
        engine::sprite icon;
        double price = 0;
    };

    // An object whose atoms the player's score is compared with.
    struct equivalent {
        double get_atoms() const;

        std::string id;
        engine::sprite icon;
        double mantissa = 0;
        double exponent = 0;
    };

    struct manager_data {
        int m_disaster_index = 0;
        double m_price = 0;
    };

    struct upgrade_data {
        enum class type_t { multiplier_disaster, multiplier_all, dark_energy, level_up };

        type_t m_type = type_t::multiplier_disaster;
        int m_disaster = -1;
        double m_value = 0; // A multiplier, a percentage of dark-energy effectiveness, or a number of levels.
        double m_price = 0;
    };

    // A milestone of one disaster, which may strengthen another.
    struct level_t {
        multiplier_type m_multiplier_type = multiplier_type::profit;
        int m_level = 0;
        double m_multiplier = 0;
        int m_affected_disaster_index = 0;
    };

    // A milestone that all disasters reach together.
    struct all_levels_reward {
        multiplier_type m_multiplier_type = multiplier_type::profit;
        double m_multiplier = 1;
        int m_mind_crystals = 0;
        int m_power_crystals = 0;
        int m_level = 0;
    };

    using power_names = std::map<std::string, int>;

    // Reads a universe's tables from "worlds/<index>/". Throws table_error.
    static balance_tables load(int world_index);

    // "million" is 6, "billion" 9, and so on.
    static power_names make_string_to_power();

    // Reads "2500" or "1.5 million". An unreadable number gives 0, and an unknown name the bare mantissa.
    static double string_name_to_double(const std::string& number, const power_names& string_to_power);

    std::vector<disaster> m_disasters;
    std::vector<villain> m_villains;
    std::vector<villain> m_mega_discount_villains;
    std::vector<villain> m_small_discount_villains;
    villain m_fast_activate_villain;
    std::vector<equivalent> m_equivalents;
    std::vector<upgrade_data> m_all_energy_upgrades;
    std::vector<upgrade_data> m_all_dark_energy_upgrades;
    std::vector<std::vector<level_t>> m_levels; // By disaster; a list's last level is the disaster's maximum.
    std::vector<all_levels_reward> m_all_levels_reward; // One entry for each level, in table order.
    std::vector<event_goal_reward> m_event_goal_rewards;

    // The faults that were logged and read past: mistyped upgrade prices and skipped rows.
    std::vector<std::string> m_table_faults;
};

} // namespace velmora
