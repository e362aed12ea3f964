/*
 * Spends energy, dark energy and crystals on upgrades, managers and further crystals. A purchase
 * first refuses what is already owned or not on offer, then pays, and records the item only after
 * the payment went through, so a refusal returns false with balances and records unchanged. Dark
 * energy goes through its own payment helper, because the resets need to know how much was spent.
 */
#include "common/saturating_cast.h"
#include "model/live.h"
#include "model/logic.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace velmora {

namespace {

// A price up to this fraction of the dark energy held hardly weakens production.
constexpr double small_dark_energy_price_divisor = 50;

// A price equal to the balance is accepted and leaves 0. The balance is touched only when the
// whole price fits.
template <typename Amount>
bool pay(Amount& balance, Amount price)
{
    if (price > balance)
        return false;
    balance -= price;
    return true;
}

// What is spent still counts towards the next time travel, so it is never paid out a second time.
bool pay_dark_energy(double price)
{
    if (!pay(live::world().dark_energy, price))
        return false;
    // reset_math_only adds this to the dark energy held when it sets the starting point of the
    // next gain.
    live::world().spent_dark_energy += price;
    return true;
}

bool contains(const std::vector<int>& rows, int row)
{
    return std::ranges::find(rows, row) != rows.end();
}

} // namespace

bool logic::buy_energy_upgrade(int row)
{
    auto& world = live::world();
    // The order matters: the ownership check stops the expression before pay can take energy for a
    // row already bought. An invalid row makes at() throw before anything has changed.
    if (contains(world.actived_upgrades, row) || !pay(world.energy, m_all_energy_upgrades.at(row).m_price))
        return false;
    world.actived_upgrades.push_back(row);
    return true;
}

bool logic::buy_dark_energy_upgrade(int row)
{
    auto& bought = live::world().actived_dark_upgrades;
    const upgrade_data& item = m_all_dark_energy_upgrades.at(row);
    if (contains(bought, row) || !pay_dark_energy(item.m_price))
        return false;
    // The row is recorded first, because that is what keeps free levels from raising the price.
    bought.push_back(row);
    // The levels come with the upgrade, whose price has already been paid in dark energy.
    if (item.m_type == upgrade_data::type_t::level_up)
        upgrade_num(item.m_disaster, static_cast<int>(item.m_value), true);
    return true;
}

double logic::get_largest_small_dark_energy_price() const
{
    // Holding 1000 dark energy makes any price up to and including 20 a small one.
    return live::world().dark_energy / small_dark_energy_price_divisor;
}

bool logic::is_small_dark_energy_price(double price) const
{
    return price <= get_largest_small_dark_energy_price();
}

bool logic::hire_villain(const villain& manager)
{
    auto& record = live::disaster(manager.disaster_id);
    if (record.has_manager || !pay(live::world().energy, manager.price))
        return false;
    record.has_manager = true;
    // The disaster starts running at once, even if it was idle when the manager was hired.
    record.in_progress = true;
    return true;
}

bool logic::hire_mega_discount_villain(const villain& manager)
{
    auto& record = live::disaster(manager.disaster_id);
    if (record.has_cheaper_manager || !pay(live::world().energy, manager.price))
        return false;
    // This flag is separate from has_manager, and neither hiring checks the other.
    record.has_cheaper_manager = true;
    return true;
}

bool logic::hire_small_discount_villain(const villain& manager)
{
    auto& record = live::disaster(manager.disaster_id);
    if (record.has_small_cheaper_manager || !pay_dark_energy(manager.price))
        return false;
    record.has_small_cheaper_manager = true;
    return true;
}

bool logic::hire_fast_activate_villain()
{
    auto& world = live::world();
    if (world.fast_upgrade || !pay_dark_energy(m_fast_activate_villain.price))
        return false;
    world.fast_upgrade = true;
    return true;
}

bool logic::create_power_crystals(int count)
{
    auto& world = live::world();
    // The price depends on power_crystals_created, so it must be taken before the count is raised
    // below. In a world without a price it is infinite, which no finite energy covers.
    if (count < 1 || !pay(world.energy, get_price_of_power_crystals_to_create(count)))
        return false;
    world.power_crystals_created += count;
    live::common().power_crystals = saturating_add<std::int64_t>(live::common().power_crystals, count);
    return true;
}

bool logic::exchange_for_reality_crystals(std::int64_t count, std::int64_t power_crystals, std::int64_t mind_crystals)
{
    auto& common = live::common();
    // Both balances are checked before either is reduced, so a shortage of one never costs the
    // other. The caller decides the rate, as the three amounts are not compared here.
    if (power_crystals > common.power_crystals || mind_crystals > common.crystals)
        return false;
    common.power_crystals -= power_crystals;
    common.crystals -= mind_crystals;
    common.reality_crystals = saturating_add(common.reality_crystals, count);
    return true;
}

bool logic::buy_reality_crystal_upgrade(int index)
{
    auto& record = live::disaster(index);
    // One upgrade per disaster; the check comes first so that a second press costs no crystal.
    if (record.crystal_upgrades_count != 0
        || !pay(live::common().reality_crystals, live::tunables().crystal_upgrade_0_price))
        return false;
    record.crystal_upgrades_count = 1;
    return true;
}

// Prices the next step, so step 0 asks for the first upgrade's price. From the last step on there
// is nothing to sell, and buy_power_crystal_upgrade refuses before asking.
std::int64_t logic::get_price_of_power_crystal_upgrade() const
{
    switch (live::world().power_crystal_upgrades) {
    case 0:
        return live::tunables().crystal_upgrade_1_price;
    case 1:
        return live::tunables().crystal_upgrade_2_price;
    case 2:
        return live::tunables().crystal_upgrade_3_price;
    default:
        return 0;
    }
}

bool logic::buy_power_crystal_upgrade()
{
    // Power crystals open up only after every disaster has had its reality crystal, the point at
    // which production switches to their multiplier.
    if (!is_all_disasters_used_reality_crystal() || is_all_disasters_fully_upgraded_with_crystals())
        return false;
    if (!pay(live::common().power_crystals, get_price_of_power_crystal_upgrade()))
        return false;
    ++live::world().power_crystal_upgrades;
    return true;
}

} // namespace velmora
