/*
 * Works out the numbers behind the menu badges. register_trackers() gives the notifier one
 * callback per badge, and each callback reads the live save and the tunables when it is called, so
 * no count is stored here. A result of 0 means that there is nothing to show. Large balances are
 * saturated on the way to int, so that they cannot wrap to a negative count.
 */
#include "model/logic.h"

#include "common/saturating_cast.h"
#include "model/live.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora {

namespace {

// Caps the time travel badge at 10, which is 1 plus nine doublings.
constexpr int most_doublings = 9;
constexpr double least_dark_energy = 0.0000001;

// The crystal badges count the balance in, so that every new crystal brings the badge back.
int power_crystal_news()
{
    const auto& tunables = live::tunables();
    const std::array prices{
        tunables.crystal_upgrade_1_price, tunables.crystal_upgrade_2_price, tunables.crystal_upgrade_3_price};
    const auto step = live::world().power_crystal_upgrades;
    const auto balance = live::common().power_crystals;
    // The number of upgrades bought is the index of the next price, so the range is checked before
    // the lookup; after the third upgrade the result is 0.
    const bool is_affordable = step >= 0 && step < std::ssize(prices) && balance >= prices[step];
    return is_affordable && balance > 0 ? saturating_cast<int>(balance) : 0;
}

int reality_crystal_news(const logic& model)
{
    const auto balance = live::common().reality_crystals;
    if (balance < live::tunables().crystal_upgrade_0_price)
        return 0;
    const auto candidates
        = std::ranges::count(model.disaster_records(), 0, &world_save_data::disaster_desc::crystal_upgrades_count);
    // Changes with either factor: 3 crystals and 4 disasters without an upgrade give 12, and no
    // such disaster gives 0.
    return saturating_cast<int>(saturating_multiply<std::int64_t>(balance, candidates));
}

// 1 once a time travel would pay as much dark energy as is owned, and one more for each doubling beyond that.
int time_travel_news(const logic& model)
{
    const double gain = model.get_dark_energy();
    const double owned = live::world().dark_energy;
    if (gain < 1 || gain < owned)
        return 0;
    // A gain of 40 against 10 owned is a ratio of 4, two doublings, so the badge shows 3. The
    // least amount keeps the division defined when nothing is owned, and the clamp then limits the
    // huge ratio.
    return 1 + std::clamp(std::ilogb(gain / std::max(least_dark_energy, owned)), 0, most_doublings);
}

int stocked_boosters()
{
    const auto& common = live::common();
    std::int64_t stock = 0;
    for (const auto count :
        {common.time_warps_1d, common.time_warps_7d, common.time_warps_14d, common.num_accelerators_to_use})
        stock = saturating_add(stock, count);
    return saturating_cast<int>(stock);
}

} // namespace

void logic::register_trackers()
{
    // The callbacks capture this object, which also owns the notifier that holds them.
    auto& badges = m_changes_notifier;
    badges.register_tracker("villains_energy", [this] { return get_num_energy_managers_available(); });
    badges.register_tracker("villains_dark_energy", [this] { return get_num_dark_energy_managers_available(); });
    badges.register_tracker("upgrades_energy", [this] { return get_num_energy_upgrades_available(); });
    badges.register_tracker("upgrades_dark_energy", [this] { return get_num_dark_energy_upgrades_available(); });
    // One badge serves two currencies: it follows reality crystals until every disaster has used
    // one, then power crystals.
    badges.register_tracker("upgrades_crystals", [this] {
        return is_all_disasters_used_reality_crystal() ? power_crystal_news() : reality_crystal_news(*this);
    });
    badges.register_tracker("time_travel", [this] { return time_travel_news(*this); });
    badges.register_tracker("boosters", stocked_boosters);
    badges.register_tracker("free_time_warp", [this] { return is_free_gift_time_warp_available() ? 1 : 0; });
    badges.register_tracker("shop", [] { return 0; });
    // The two answers add up as integers, so the badge runs from 0 to 2.
    badges.register_tracker(
        "universes", [this] { return is_world_available_to_unlock(1) + is_world_available_to_unlock(2); });
}

} // namespace velmora
