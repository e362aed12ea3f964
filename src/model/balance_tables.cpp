/*
 * Turns the CSV tables of one universe into a balance_tables value. The load function makes a
 * universe_reader, which reads table after table into m_tables and moves the result out at the
 * end. Faults are treated by their weight: a missing required table throws, a doubtful upgrade row
 * is noted in m_table_faults, and a bad goal reward is just logged. Upgrade prices and
 * string_name_to_double go through the same read_price, so both understand texts alike.
 */
#include "model/balance_tables.h"

#include "common/debug.h"
#include "common/helpers.h"
#include "common/saturating_cast.h"
#include "engine/ascii.h"
#include "model/live.h"
#include "model/logic.h"
#include "model/table_row.h"
#include "model/world_config.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <utility>

namespace velmora {

namespace {

using multiplier_type = balance_tables::multiplier_type;
using upgrade_type = balance_tables::upgrade_data::type_t;

constexpr int highest_named_power = 312;

// In the order of event_goal_reward::type.
constexpr std::array<std::string_view, 10> goal_reward_names{"power_crystals", "reality_crystals", "timewarp_express",
    "mind_crystals", "timewarp_1d", "timewarp_7d", "timewarp_14d", "multiplier_x3", "multiplier_x12", "multiplier_x27"};

// The value is filled in even when is_sound is false: 0 if no number was found, or the bare
// mantissa if the name of the power is unknown.
struct price_reading {
    double value = 0;
    bool is_sound = false;
};

price_reading read_price(const std::string& text, const balance_tables::power_names& powers)
{
    // Only a text with "llion" in it is treated as mantissa and name. "1.5 million" splits at the
    // space into 1.5 and a name that stands for 6, giving 1500000; "250" is parsed as a whole.
    const bool is_named = text.find("llion") != std::string::npos;
    const auto blank = is_named ? text.find(' ') : std::string::npos;
    const auto mantissa = parse_decimal(text.substr(0, blank));
    if (!mantissa || !is_named)
        return {mantissa.value_or(0), mantissa.has_value()};

    auto name = text.substr(blank + 1);
    // Words after the name are dropped, so "3 million atoms" looks up "million". The lower-cased
    // lookup relies on lower-case keys in powers.
    name = name.substr(0, name.find(' '));
    const auto power = powers.find(engine::ascii_lower(name));
    if (power == powers.end())
        return {*mantissa, false};
    return {*mantissa * std::pow(10.0, power->second), true};
}

// Removes a marker such as "mc" from a cell, and tells whether it was there.
bool take_marker(std::string& cell, std::string_view marker)
{
    // Every occurrence goes, and the search resumes at the place of the erased one. "25mc" becomes
    // "25". The marker must not be empty, or the loop would never end.
    const auto size = cell.size();
    for (auto at = cell.find(marker); at != std::string::npos; at = cell.find(marker, at))
        cell.erase(at, marker.size());
    return cell.size() != size;
}

multiplier_type take_multiplier_type(std::string& cell)
{
    // Besides choosing the type this strips the marker, so that the rest can be parsed as a
    // number: "3s" gives speed and leaves "3".
    return take_marker(cell, "s") ? multiplier_type::speed : multiplier_type::profit;
}

engine::sprite find_icon(const std::vector<engine::sprite>& sprites, const table_row& row)
{
    // A name without a picture yields a default sprite and is no error.
    const auto found = std::ranges::find(sprites, row.text("sprite"), &engine::sprite::name);
    return found == sprites.end() ? engine::sprite() : *found;
}

// Reads the tables of one universe. The disasters come first, because the other tables refer to them.
class universe_reader {
public:
    explicit universe_reader(int world_index)
        : m_world_index(world_index)
        , m_pictures(world_config::load(world_index))
    {
    }

    balance_tables read() &&
    {
        read_disasters();
        read_milestones();
        read_all_levels_rewards();
        read_villains();
        read_equivalents();
        read_upgrades();
        if (live::tunables().use_game_events && m_world_index >= common_save_data::events_start_index)
            read_goal_rewards();
        return std::move(m_tables);
    }

private:
    std::string path_of(std::string_view table) const { return fmt::format("worlds/{}/{}", m_world_index, table); }
    std::vector<table_row> rows(std::string_view table) const { return table_row::read_all(path_of(table)); }

    // Throws where a plain call of rows would leave an empty list behind, so it marks the tables
    // that a universe can't do without.
    std::vector<table_row> required_rows(std::string_view table) const
    {
        auto found = rows(table);
        if (found.empty())
            throw table_error(fmt::format("{}.csv is missing or has no rows", path_of(table)));
        return found;
    }

    int disaster_index(const table_row& row, std::string_view piece) const
    {
        // With 10 disasters read, 0 to 9 are in range, so this is of use only after
        // read_disasters.
        const int index = row.to_integer(piece);
        if (index < 0 || index >= std::ssize(m_tables.m_disasters))
            row.fail(fmt::format("there is no disaster {}", index));
        return index;
    }

    void note_fault(const table_row& row, std::string_view problem)
    {
        // emplace_back returns the stored text, so the log and m_table_faults carry the same
        // words, and loading goes on.
        debug::error(m_tables.m_table_faults.emplace_back(row.describe(problem)));
    }

    void read_disasters()
    {
        for (const auto& row : required_rows("disasters/data")) {
            m_tables.m_disasters.push_back({.localization_id = row.text("name_localization_id"),
                .icon = find_icon(m_pictures.disaster_sprites, row),
                .cost = row.decimal("cost"),
                .coefficient = row.decimal("coefficient"),
                .duration = row.decimal("duration"),
                .productivity = row.decimal("productivity") * logic::get_nerf_multiplier(m_world_index)});
        }
    }

    void read_milestones()
    {
        for (int index = 0; index < std::ssize(m_tables.m_disasters); ++index) {
            auto& milestones = m_tables.m_levels.emplace_back();
            for (const auto& row : required_rows(fmt::format("levels/{}", index)))
                milestones.push_back(read_milestone(row, index));
        }
    }

    // "2" doubles the disaster's own power, "3s" triples its speed, and "4_7" multiplies disaster 4's power by 7.
    balance_tables::level_t read_milestone(const table_row& row, int own_index) const
    {
        // The speed marker has to go before the number is parsed. "4_7s" gives speed and "4_7";
        // the separator at 1 yields disaster 4, and erasing two characters leaves "7".
        auto cell = row.text("multiplier");
        balance_tables::level_t milestone{.m_multiplier_type = take_multiplier_type(cell),
            .m_level = row.integer("level"),
            .m_affected_disaster_index = own_index};
        if (const auto separator = cell.find('_'); separator != std::string::npos) {
            milestone.m_affected_disaster_index = disaster_index(row, cell.substr(0, separator));
            cell.erase(0, separator + 1);
        }
        milestone.m_multiplier = row.to_decimal(cell);
        return milestone;
    }

    // Rows that share a level make up one reward.
    balance_tables::all_levels_reward& reward_at(int level)
    {
        // The reference points into the vector, so use it before another reward is added. Rewards
        // keep the order in which their levels first appear, and group_milestone uses the number
        // reached as an index here, so the table has to list levels in ascending order.
        auto& rewards = m_tables.m_all_levels_reward;
        const auto found = std::ranges::find(rewards, level, &balance_tables::all_levels_reward::m_level);
        return found != rewards.end() ? *found
                                      : rewards.emplace_back(balance_tables::all_levels_reward{.m_level = level});
    }

    void read_all_levels_rewards()
    {
        // Doubles mind crystals, not power crystals or multipliers; the product is a double, so it
        // is saturated on its way back to int.
        const double mind_crystal_factor = live::tunables().iap_only ? 2 : 1;
        for (const auto& row : rows("levels/all")) {
            auto& reward = reward_at(row.integer("level"));
            auto cell = row.text("reward");
            // Crystal markers are tried first, since the last branch takes the rest for a
            // multiplier. Rows "2s" and "10pc" at level 50 end up as one reward: speed x2 and 10
            // power crystals.
            if (take_marker(cell, "mc")) {
                reward.m_mind_crystals = saturating_cast<int>(row.to_integer(cell) * mind_crystal_factor);
            } else if (take_marker(cell, "pc")) {
                reward.m_power_crystals = row.to_integer(cell);
            } else {
                reward.m_multiplier_type = take_multiplier_type(cell);
                reward.m_multiplier = row.to_decimal(cell);
            }
        }
    }

    balance_tables::villain read_villain(const table_row& row) const
    {
        return {.disaster_id = disaster_index(row, row.text("disaster_id")),
            .name = row.text("name"),
            .localization_id = row.text("name_localization_id"),
            .icon = find_icon(m_pictures.villain_sprites, row),
            .price = row.decimal("price")};
    }

    void read_villains()
    {
        for (const auto& row : rows("villains/regular"))
            m_tables.m_villains.push_back(read_villain(row));
        for (const auto& row : rows("villains/discount"))
            m_tables.m_mega_discount_villains.push_back(read_villain(row));
        for (const auto& row : rows("villains/dark_energy")) {
            // Other types are skipped. If several rows say activate_all, the last one stays.
            if (row.text("type") == "10p_cheaper")
                m_tables.m_small_discount_villains.push_back(read_villain(row));
            else if (row.text("type") == "activate_all")
                m_tables.m_fast_activate_villain = read_villain(row);
        }
    }

    void read_equivalents()
    {
        for (const auto& row : required_rows("equivalents/data")) {
            m_tables.m_equivalents.push_back({.id = row.text("name"),
                .icon = find_icon(m_pictures.equivalent_sprites, row),
                .mantissa = row.decimal("mantissa"),
                .exponent = row.decimal("exponent")});
        }
    }

    balance_tables::upgrade_data read_upgrade(const table_row& row, bool may_give_levels)
    {
        // A bad price is noted but the row stays, because purchases are stored as row numbers and
        // a dropped row would renumber those after it.
        const auto price = read_price(row.text("price"), m_powers);
        if (!price.is_sound)
            note_fault(row, fmt::format("\"{}\" is not a price", row.text("price")));

        balance_tables::upgrade_data upgrade{.m_price = price.value};
        auto profit = row.text("profit");
        if (const auto& name = row.text("name"); name == "ALL") {
            upgrade.m_type = upgrade_type::multiplier_all;
        } else if (name == "DE") {
            upgrade.m_type = upgrade_type::dark_energy;
        } else {
            upgrade.m_disaster = disaster_index(row, name);
            // In the dark energy table "10plus" means level_up with a value of 10; the marker must
            // be gone before to_decimal.
            if (may_give_levels && take_marker(profit, "plus"))
                upgrade.m_type = upgrade_type::level_up;
        }
        upgrade.m_value = row.to_decimal(profit);
        return upgrade;
    }

    void read_upgrades()
    {
        for (const auto& row : rows("energy_upgrades")) {
            if (const auto& name = row.text("name"); name == "ALL" || name == "DE" || parse_integer(name))
                m_tables.m_all_energy_upgrades.push_back(read_upgrade(row, false));
            else
                note_fault(row, fmt::format("\"{}\" is no upgrade; skipping it shifts the rows below", name));
        }
        for (const auto& row : rows("dark_energy_upgrades"))
            m_tables.m_all_dark_energy_upgrades.push_back(read_upgrade(row, true));
    }

    static event_goal_reward read_goal_reward(const table_row& row)
    {
        event_goal_reward reward{.m_amount = row.integer("amount"), .m_point_to_unlock = row.integer("points")};
        // The position in goal_reward_names becomes the enum value: "mind_crystals" is at 3, so it
        // turns into type 3. An unknown name leaves m_type at its default.
        if (const auto name = std::ranges::find(goal_reward_names, row.text("type")); name != goal_reward_names.end())
            reward.m_type = static_cast<event_goal_reward::type>(name - goal_reward_names.begin());
        return reward;
    }

    // The inner handler skips one bad row and goes on; the outer one covers failures of the table
    // as a whole. Rewards read before that stay, and the rest of the universe still loads.
    void read_goal_rewards()
    try {
        for (const auto& row : rows("goal_rewards")) {
            try {
                m_tables.m_event_goal_rewards.push_back(read_goal_reward(row));
            } catch (const table_error&) {
                debug::error("FAILED TO READ GOAL REWARDS");
            }
        }
    } catch (const std::exception&) {
        debug::error("GLOBAL FAILED TO READ GOAL REWARDS");
    }

    int m_world_index;
    world_config m_pictures;
    balance_tables::power_names m_powers = balance_tables::make_string_to_power();
    balance_tables m_tables;
};

} // namespace

double balance_tables::equivalent::get_atoms() const
{
    return mantissa * std::pow(10.0, exponent);
}

balance_tables balance_tables::load(int world_index)
{
    return universe_reader(world_index).read();
}

balance_tables::power_names balance_tables::make_string_to_power()
{
    power_names powers;
    // Names go by thousands: 3, 6, 9 and so on up to 312, which makes 104 steps.
    for (int power = 3; power <= highest_named_power; power += 3)
        powers.emplace(helpers::get_name_by_power_of_10(power, false), power);
    return powers;
}

double balance_tables::string_name_to_double(const std::string& number, const power_names& string_to_power)
{
    // Soundness is dropped here, so an unreadable number can't be told from a real 0.
    return read_price(number, string_to_power).value;
}

} // namespace velmora
