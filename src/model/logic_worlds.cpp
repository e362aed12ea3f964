/*
 * Prices the second and third universes and unlocks them, the second for energy of the current
 * universe and the third for power crystals shared by all. The list of unlocked universes in the
 * common document is what each check consults and what an unlock extends.
 */
#include "model/logic.h"

#include "model/live.h"

#include <algorithm>
#include <fmt/format.h>

namespace velmora {

namespace {

constexpr int second_world = 1;
constexpr int third_world = 2;
constexpr double second_world_price = 1e14;

} // namespace

double logic::get_second_world_price_in_energy() const
{
    return second_world_price;
}

std::int64_t logic::get_third_world_price_in_power_crystals() const
{
    return live::tunables().world_3_unlock_price;
}

bool logic::is_world_unlocked(int world_index) const
{
    // The first universe is not special here: index 0 counts as unlocked only if the list holds
    // it.
    return std::ranges::count(live::common().unlocked_worlds, world_index) > 0;
}

bool logic::is_world_available_to_unlock(int world_index) const
{
    if (is_world_unlocked(world_index))
        return false;
    if (world_index == second_world)
        return live::world().energy >= second_world_price;
    return world_index == third_world && live::common().power_crystals >= get_third_world_price_in_power_crystals();
}

bool logic::is_any_world_available_to_unlock() const
{
    return is_world_available_to_unlock(second_world) || is_world_available_to_unlock(third_world);
}

void logic::unlock_world(int world_index)
{
    // Must come before the list grows, since an unlocked universe no longer counts as available.
    // It also keeps a repeated call from charging again.
    if (is_world_unlocked(world_index) || (world_index == third_world && !is_world_available_to_unlock(third_world)))
        return;

    // The payment and the unlock are recorded before anyone is told, so no save or upload holds one without the other.
    auto& common = live::common();
    auto& reports = report_hooks::get();
    common.unlocked_worlds.push_back(world_index);
    if (world_index == third_world) {
        common.power_crystals -= get_third_world_price_in_power_crystals();
        reports.on_third_world_unlocked();
        reports.on_achievement("third_universe_unlocked");
    } else if (world_index == second_world) {
        // The balance stops at 0: 3e14 leaves 2e14, while anything below the price of 1e14 leaves
        // nothing.
        live::world().energy = std::max(0.0, live::world().energy - second_world_price);
        reports.on_achievement("second_universe_unlocked");
        reports.on_second_world_unlocked();
    }
    app_hooks::get().save_on_cloud();
    reports.log_event(fmt::format("world_unlocked_{}", world_index));
    live::save();
}

} // namespace velmora
