/*
 * Tries purchases without replacing any table, so prices are read from the model instead of being
 * written out here. The tests put a balance straight into the document, ask the model for one
 * purchase, and look at its answer and at what is left.
 */
#include "engine/runtime.h"
#include "model/headless_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

namespace velmora {
namespace {

class purchases : public testing::Test {
protected:
    engine::runtime m_runtime;
    headless_host m_host;
    // The order of the members matters: entering the universe needs the runtime and the host, and
    // the two references below bind to data inside the host. A test here must therefore not
    // replace m_host.data.
    logic& m_model = m_host.enter_world(0);
    world_save_data& m_world = m_host.data->worlds.current();
    common_save_data& m_common = m_host.data->common;
};

TEST_F(purchases, each_is_refused_below_its_price_and_sold_once)
{
    struct offer {
        // A reference, so that the loop can fill and read whichever balance the purchase is paid
        // from.
        double& balance;
        double price;
        std::function<bool()> buy;
    };
    const auto& villain = m_model.m_villains[1];
    const auto& broker = m_model.m_mega_discount_villains[1];
    const auto& shade = m_model.m_small_discount_villains[1];
    const std::vector<offer> offers = {
        {m_world.energy, m_model.m_all_energy_upgrades[2].m_price, [&] { return m_model.buy_energy_upgrade(2); }},
        {m_world.energy, villain.price, [&] { return m_model.hire_villain(villain); }},
        {m_world.energy, broker.price, [&] { return m_model.hire_mega_discount_villain(broker); }},
        {m_world.dark_energy, m_model.m_all_dark_energy_upgrades[2].m_price,
            [&] { return m_model.buy_dark_energy_upgrade(2); }},
        {m_world.dark_energy, shade.price, [&] { return m_model.hire_small_discount_villain(shade); }},
        {m_world.dark_energy, m_model.m_fast_activate_villain.price,
            [&] { return m_model.hire_fast_activate_villain(); }},
    };
    double dark_energy_paid = 0;
    for (const auto& [balance, price, buy] : offers) {
        SCOPED_TRACE(price);
        // Half the price is refused and stays untouched, the exact price is accepted down to zero,
        // and the same price again is refused because the item is already owned.
        balance = price / 2;
        EXPECT_FALSE(buy());
        EXPECT_EQ(balance, price / 2);
        balance = price;
        EXPECT_TRUE(buy());
        EXPECT_EQ(balance, 0);
        balance = price;
        EXPECT_FALSE(buy());
        EXPECT_EQ(balance, price);
        // Addresses are compared, not amounts, since both balances may hold the same number.
        dark_energy_paid += &balance == &m_world.dark_energy ? price : 0;
    }
    EXPECT_EQ(m_world.spent_dark_energy, dark_energy_paid);
}

TEST_F(purchases, a_villain_starts_its_disaster)
{
    // Exactly the price, so nothing is left after hiring. The energy found later has to come from
    // the disaster, which the test never starts by hand.
    m_world.energy = m_model.m_villains[0].price;
    ASSERT_TRUE(m_model.hire_villain(m_model.m_villains[0]));
    m_host.play(5);
    EXPECT_GT(m_world.energy, 1);
}

TEST_F(purchases, free_levels_cost_no_energy_and_leave_the_price_alone)
{
    const auto& table = m_model.m_all_dark_energy_upgrades;
    const auto upgrade = std::ranges::find(table, logic::upgrade_data::type_t::level_up, &logic::upgrade_data::m_type);
    const auto& disaster = m_world.disasters[upgrade->m_disaster];
    const int level = disaster.level;
    const double price = m_model.get_price_of_levels(upgrade->m_disaster, 1);
    m_world.dark_energy = upgrade->m_price;

    ASSERT_TRUE(m_model.buy_dark_energy_upgrade(static_cast<int>(upgrade - table.begin())));

    EXPECT_EQ(disaster.level, level + upgrade->m_value);
    EXPECT_EQ(m_world.energy, 0);
    // A level that is paid for makes the next one dearer; these raise the level but are left out
    // of its price.
    EXPECT_EQ(m_model.get_price_of_levels(upgrade->m_disaster, 1), price);
}

TEST_F(purchases, created_power_crystals_make_the_next_dearer)
{
    m_world.energy = m_model.get_price_of_power_crystals_to_create(3);
    EXPECT_FALSE(m_model.create_power_crystals(0));
    EXPECT_TRUE(m_model.create_power_crystals(3));
    EXPECT_EQ(m_common.power_crystals, 3);
    // Three crystals exist by now, and the fourth costs more than 1e39.
    m_world.energy = 1e39;
    EXPECT_FALSE(m_model.create_power_crystals(1));
}

TEST_F(purchases, a_negative_stored_count_of_created_crystals_prices_like_none)
{
    const double first_price = m_model.get_price_of_power_crystals_to_create(1);
    // The lowest 64-bit value, which cannot even be negated without overflow, has to price like a
    // count of zero.
    m_world.power_crystals_created = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(m_model.get_price_of_power_crystals_to_create(1), first_price);
    EXPECT_GT(m_model.get_price_of_power_crystals_to_create(2), first_price);
}

TEST_F(purchases, power_crystal_steps_open_after_every_reality_upgrade_and_end_after_three)
{
    m_common.power_crystals = 200;
    EXPECT_FALSE(m_model.buy_power_crystal_upgrade());
    EXPECT_FALSE(m_model.buy_reality_crystal_upgrade(0));
    EXPECT_FALSE(m_model.exchange_for_reality_crystals(1, 0, 20));
    ASSERT_TRUE(m_model.exchange_for_reality_crystals(11, 100, 0));
    for (const auto& disaster : m_world.disasters)
        EXPECT_TRUE(m_model.buy_reality_crystal_upgrade(disaster.index));
    EXPECT_FALSE(m_model.buy_reality_crystal_upgrade(0));

    // Of the 200 power crystals 100 went into the exchange. The steps then cost 10, 30 and 50.
    for (int left : {90, 60, 10}) {
        EXPECT_TRUE(m_model.buy_power_crystal_upgrade());
        EXPECT_EQ(m_common.power_crystals, left);
    }
    EXPECT_FALSE(m_model.buy_power_crystal_upgrade());
}

} // namespace
} // namespace velmora
