/*
 * Checks the balance tables of three universes for what play relies on: prices that ascend and can
 * be paid, milestones in order, and indices that point at real disasters. The tests look at the
 * tables as loaded, except for one that also rereads the files, because an overwritten row leaves
 * no trace after loading. Most limits are shared, but universe 2 differs in a few, and a second
 * fixture holds universe 0 to the fixed values that its tutorial and reports count on.
 */
#include "common/csv_data.h"
#include "engine/runtime.h"
#include "model/balance_tables.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::Contains;
using testing::Each;
using testing::Field;
using testing::Gt;
using testing::IsEmpty;
using upgrade = balance_tables::upgrade_data;
using villain = balance_tables::villain;

// A double ends near 1.8e308, so this leaves a factor of about 18 before overflow.
constexpr double biggest_number = 1e307;
// A milestone that multiplies by no more than this is not announced.
constexpr double smallest_announced_multiplier = 1.01;

template <typename Rows, typename Key>
bool strictly_ascends(const Rows& rows, Key key)
{
    // Looks for a neighbouring pair that fails to rise, so 1, 2, 2 is refused for its equal pair.
    // An empty table passes, which is why callers that need rows check for them separately.
    return std::ranges::adjacent_find(rows, std::greater_equal(), key) == rows.end();
}

bool is_whole(double value)
{
    return value == std::floor(value);
}

// The model takes its tables on trust, so these are the conditions under which a universe can be played to its end.
class shipped_tables : public testing::TestWithParam<int> {
protected:
    int disaster_count() const { return static_cast<int>(m_tables.m_disasters.size()); }
    bool is_disaster(int index) const { return index >= 0 && index < disaster_count(); }

    void expect_at_most_one_for_each_disaster(const std::vector<villain>& villains) const
    {
        std::set<int> served;
        for (const villain& each : villains) {
            EXPECT_TRUE(is_disaster(each.disaster_id)) << each.name;
            // The insertion reports false for a disaster already served, which catches a second
            // villain for it within the same list.
            EXPECT_TRUE(served.insert(each.disaster_id).second) << each.name;
            EXPECT_GT(each.price, 0) << each.name;
        }
    }

    void expect_sound_upgrades(const std::vector<upgrade>& upgrades, double highest_price) const
    {
        // Must stop the function, since front and back below are undefined on an empty list.
        ASSERT_FALSE(upgrades.empty());
        EXPECT_TRUE(strictly_ascends(upgrades, &upgrade::m_price));
        // With the order established, the first and last rows speak for all the prices between
        // them.
        EXPECT_GT(upgrades.front().m_price, 0);
        EXPECT_LE(upgrades.back().m_price, highest_price);
        for (const upgrade& each : upgrades) {
            using enum upgrade::type_t;
            SCOPED_TRACE(each.m_price);
            // Works both ways: these two types must name a real disaster, and the other types must
            // not.
            EXPECT_EQ(is_disaster(each.m_disaster), each.m_type == multiplier_disaster || each.m_type == level_up);
            // These two types need a whole number and may be exactly 1; the rest are factors and
            // must exceed 1 to have an effect.
            if (each.m_type == dark_energy || each.m_type == level_up)
                EXPECT_TRUE(each.m_value >= 1 && is_whole(each.m_value));
            else
                EXPECT_GT(each.m_value, 1);
        }
    }

    engine::runtime m_runtime;
    balance_tables m_tables = balance_tables::load(GetParam());
};

INSTANTIATE_TEST_SUITE_P(universe, shipped_tables, testing::Values(0, 1, 2));

TEST_P(shipped_tables, every_row_is_read)
{
    EXPECT_THAT(m_tables.m_table_faults, IsEmpty());
    EXPECT_EQ(disaster_count(), GetParam() == 2 ? 9 : 10);
}

// The loader lets the later of two such rows win without a word, so only the files show the loss.
TEST_P(shipped_tables, no_row_overwrites_another)
{
    csv_data table;
    table.load(fmt::format("worlds/{}/levels/all", GetParam()));
    std::set<std::string> slots;
    for (auto& row : table.data) {
        const std::string& reward = row["reward"];
        // A reward ending in c is known by its last two characters, and everything else is one
        // kind. A level may therefore hold one row of each kind, but not two plain multipliers.
        const std::string kind = reward.ends_with('c') ? reward.substr(reward.size() - 2) : "multiplier";
        EXPECT_TRUE(slots.insert(row["level"] + kind).second) << row["level"];
    }

    table.load(fmt::format("worlds/{}/villains/dark_energy", GetParam()));
    // The file holds one row that does not end up in this list. If loading merged two others, the
    // difference would grow to two.
    EXPECT_EQ(table.data.size(), m_tables.m_small_discount_villains.size() + 1);
}

TEST_P(shipped_tables, every_disaster_earns_and_its_last_level_can_be_paid)
{
    for (int index = 0; index < disaster_count(); ++index) {
        SCOPED_TRACE(index);
        const auto& disaster = m_tables.m_disasters[index];
        EXPECT_GT(disaster.coefficient, 1);
        EXPECT_THAT((std::vector{disaster.cost, disaster.duration, disaster.productivity}), Each(Gt(0)));
        ASSERT_FALSE(m_tables.m_levels[index].empty());
        // The cost is scaled by the coefficient to the power of the last milestone's level. If the
        // power overflows, infinity fails the comparison below as well.
        double growth = std::pow(disaster.coefficient, m_tables.m_levels[index].back().m_level);
        EXPECT_LT(disaster.cost * growth, biggest_number);
    }
}

TEST_P(shipped_tables, milestones_ascend_and_strengthen_a_disaster)
{
    // Not reset between disasters, so it is the product of every speed milestone in the universe.
    // As each factor is above 1, no smaller selection of them can exceed it.
    double speed = 1;
    for (const auto& milestones : m_tables.m_levels) {
        EXPECT_TRUE(strictly_ascends(milestones, &balance_tables::level_t::m_level));
        for (const auto& milestone : milestones) {
            SCOPED_TRACE(milestone.m_level);
            EXPECT_GT(milestone.m_level, 1);
            EXPECT_GT(milestone.m_multiplier, smallest_announced_multiplier);
            EXPECT_TRUE(is_disaster(milestone.m_affected_disaster_index));
            if (milestone.m_multiplier_type == balance_tables::multiplier_type::speed)
                speed *= milestone.m_multiplier;
        }
    }
    EXPECT_TRUE(std::isfinite(speed));
}

TEST_P(shipped_tables, shared_milestones_end_before_any_disaster_does)
{
    const auto& rewards = m_tables.m_all_levels_reward;
    ASSERT_FALSE(rewards.empty());
    EXPECT_TRUE(strictly_ascends(rewards, &balance_tables::all_levels_reward::m_level));
    EXPECT_GE(rewards.front().m_level, 1);
    // Checked against every disaster, so the one with the lowest last milestone sets the limit.
    for (const auto& milestones : m_tables.m_levels)
        EXPECT_LE(rewards.back().m_level, milestones.back().m_level);
    for (const auto& reward : rewards) {
        // Crystals of either kind justify a row on their own; without them its multiplier has to
        // be big enough to be announced.
        bool pays_crystals = reward.m_mind_crystals > 0 || reward.m_power_crystals > 0;
        EXPECT_TRUE(pays_crystals || reward.m_multiplier > smallest_announced_multiplier) << reward.m_level;
    }
}

TEST_P(shipped_tables, every_disaster_has_a_villain_and_none_is_sold_twice)
{
    // Equal counts, together with valid and distinct disaster ids below, mean that each disaster
    // has exactly one villain here.
    EXPECT_EQ(m_tables.m_villains.size(), m_tables.m_disasters.size());
    expect_at_most_one_for_each_disaster(m_tables.m_villains);
    expect_at_most_one_for_each_disaster(m_tables.m_mega_discount_villains);
    expect_at_most_one_for_each_disaster(m_tables.m_small_discount_villains);
    EXPECT_GT(m_tables.m_fast_activate_villain.price, 0);
    // The last universe's discount factor is 1, so a broker there would take energy for nothing.
    EXPECT_EQ(m_tables.m_mega_discount_villains.empty(), GetParam() == 2);
}

TEST_P(shipped_tables, upgrades_ascend_in_price_and_can_be_paid)
{
    const double most_dark_energy = GetParam() == 2 ? 3e148 : 1.5e148;
    expect_sound_upgrades(m_tables.m_all_energy_upgrades, biggest_number);
    expect_sound_upgrades(m_tables.m_all_dark_energy_upgrades, most_dark_energy);
}

TEST_P(shipped_tables, equivalents_ascend_to_the_biggest_number)
{
    ASSERT_GE(m_tables.m_equivalents.size(), 30U);
    EXPECT_TRUE(strictly_ascends(m_tables.m_equivalents, &balance_tables::equivalent::get_atoms));
    // The rows ascend, so the last is the largest, and it must meet the same bound that energy
    // prices are held to.
    EXPECT_DOUBLE_EQ(m_tables.m_equivalents.back().get_atoms(), biggest_number);
}

class first_universe_tables : public testing::Test {
protected:
    engine::runtime m_runtime;
    balance_tables m_tables = balance_tables::load(0);
};

// The tutorial blocks every other control, so a button that it points at too early is a dead end.
TEST_F(first_universe_tables, the_tutorial_can_afford_what_it_points_at)
{
    // The coefficient is above 1, so a cost of 5 already fails, while 4 with a coefficient of 1.07
    // gives 4.28 and passes.
    EXPECT_LE(m_tables.m_disasters[0].cost * m_tables.m_disasters[0].coefficient, 5);
    EXPECT_LE(m_tables.m_disasters[1].cost, 61);
    EXPECT_EQ(m_tables.m_villains[0].disaster_id, 0);
    EXPECT_LE(m_tables.m_villains[0].price, 1000);
    EXPECT_GE(m_tables.m_equivalents[0].get_atoms(), 1e5);
}

TEST_F(first_universe_tables, the_levels_that_are_reported_are_milestones)
{
    EXPECT_THAT(m_tables.m_all_levels_reward, Contains(Field(&balance_tables::all_levels_reward::m_level, 5000)));
    // Exact on purpose: a milestone added after 9750 for this disaster fails here, even if it is
    // valid by the other tests.
    EXPECT_EQ(m_tables.m_levels[9].back().m_level, 9750);
}

} // namespace
} // namespace velmora
