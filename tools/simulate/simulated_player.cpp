/*
 * Acts as the player in rounds: each tries the purchases in a fixed order, then a time travel,
 * until the visit's time is used up. Attempts go through tap, which passes a frame after a success
 * and none after a refusal. What one purchase spends is gone when the next is weighed, so the
 * order of the calls sets the priorities.
 */
#include "simulated_player.h"

#include "model/live.h"
#include "model/logic.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace velmora {

namespace {

using buy_mode = world_save_data::upgrade_type_t;

constexpr float seconds_per_tap = 0.5F;
// Of the energy or dark energy held: what the player parts with lightly.
constexpr double pocket_money = 0.2;
// Energy that comes back within this time is not worth saving.
constexpr double small_change_seconds = 3;
// A time travel has to multiply production by this much; the first only has to double it.
constexpr double worthwhile_travel_factor = 3;
constexpr double first_travel_factor = 2;
constexpr double seconds_to_rebuild = 60;

auto indices(std::size_t count)
{
    return std::views::iota(0, static_cast<int>(count));
}

// The exchange that makes a single reality crystal, for mind crystals or for power crystals.
const reality_crystal_exchange& single_crystal_exchange(bool for_mind_crystals)
{
    // Relies on the table holding a one-crystal offer of each kind, since the result is used
    // without a test for the end.
    return *std::ranges::find_if(reality_crystal_exchanges, [&](const auto& offer) {
        return offer.reality_crystals == 1 && (offer.mind_crystals > 0) == for_mind_crystals;
    });
}

} // namespace

simulated_player::simulated_player(headless_host& host, crystal_habit habit, std::function<void()> after_frame)
    : m_host(host)
    , m_habit(habit)
    , m_after_frame(std::move(after_frame))
{
}

void simulated_player::play(double seconds)
{
    m_leaving_time = m_host.time + seconds;
    // One frame passes before any tap, so the observer sees the universe before anything is
    // bought.
    pass_frame();
    while (seconds_left() > 0) {
        const double round_start = m_host.time;
        go_shopping();
        tap([&] { return travel_in_time(); });
        // A round without a successful tap leaves the time where it was; this frame keeps the loop
        // from running forever.
        if (m_host.time == round_start)
            pass_frame();
    }
}

bool simulated_player::tap(const std::function<bool()>& attempt)
{
    // The time is checked before the attempt, because the attempt itself spends: once the leaving
    // time is reached, the rest of the round must buy nothing.
    if (seconds_left() <= 0 || !attempt())
        return false;
    pass_frame();
    return true;
}

void simulated_player::pass_frame()
{
    model().core_tick(seconds_per_tap);
    m_after_frame();
}

void simulated_player::go_shopping()
{
    start_idle_disasters();
    unlock_universes();
    create_power_crystals();
    if (m_habit == crystal_habit::spender)
        buy_crystal_upgrades();
    hire_villains();

    const auto& dark_upgrades = model().m_all_dark_energy_upgrades;
    buy_upgrades(static_cast<int>(dark_upgrades.size()), [&](int row) {
        return model().is_small_dark_energy_price(dark_upgrades[row].m_price) && model().buy_dark_energy_upgrade(row);
    });
    if (model().get_num_energy_upgrades_available() > 0) {
        buy_upgrades(static_cast<int>(model().m_all_energy_upgrades.size()),
            [&](int row) { return model().buy_energy_upgrade(row); });
    }
    // From the last disaster to the first, so that later ones have first claim on the energy.
    for (int index : indices(model().m_disasters.size()) | std::views::reverse)
        tap([&] { return buy_levels(index); });
}

void simulated_player::start_idle_disasters()
{
    for (int index : indices(model().m_disasters.size()))
        tap([&] { return live::disaster(index).active && model().run(index); });
}

void simulated_player::unlock_universes()
{
    for (int world_index : indices(common_save_data::world_count)) {
        tap([&] {
            if (!model().is_world_available_to_unlock(world_index))
                return false;
            model().unlock_world(world_index);
            return true;
        });
    }
}

void simulated_player::create_power_crystals()
{
    // The budget is a fifth of the energy: with 1000 held, the count grows while the price for
    // that count stays within 200. It can end at zero.
    const double budget = live::world().energy * pocket_money;
    int count = 0;
    while (model().get_price_of_power_crystals_to_create(count + 1) <= budget)
        ++count;
    tap([&] { return model().create_power_crystals(count); });
}

void simulated_player::buy_crystal_upgrades()
{
    // Power crystals are left alone until the last universe is open; before that, only mind
    // crystals are exchanged.
    const bool can_spare_power_crystals = model().is_world_unlocked(common_save_data::world_count - 1);
    const auto exchange = [&](bool for_mind_crystals) {
        const auto& offer = single_crystal_exchange(for_mind_crystals);
        return model().exchange_for_reality_crystals(offer.reality_crystals, offer.power_crystals, offer.mind_crystals);
    };
    const auto get_reality_crystal = [&] { return exchange(true) || (can_spare_power_crystals && exchange(false)); };
    for (int index : indices(model().m_disasters.size()) | std::views::reverse) {
        if (live::disaster(index).crystal_upgrades_count != 0)
            continue;
        // Exchanges only with no reality crystal in hand, so none pile up here. The exchange and
        // the purchase cost a tap each.
        tap([&] { return live::common().reality_crystals == 0 && get_reality_crystal(); });
        tap([&] { return model().buy_reality_crystal_upgrade(index); });
    }
    tap([&] { return can_spare_power_crystals && model().buy_power_crystal_upgrade(); });
}

void simulated_player::hire_villains()
{
    tap([&] {
        return model().m_fast_activate_villain.price <= live::world().dark_energy * pocket_money
            && model().hire_fast_activate_villain();
    });
    for (const auto& villain : model().m_villains)
        tap([&] { return live::disaster(villain.disaster_id).active && model().hire_villain(villain); });
    for (const auto& villain : model().m_mega_discount_villains)
        tap([&] { return model().hire_mega_discount_villain(villain); });
    for (const auto& villain : model().m_small_discount_villains)
        tap([&] {
            return model().is_small_dark_energy_price(villain.price) && model().hire_small_discount_villain(villain);
        });
}

// One tap for each row, or one for all of them once the fast-activate villain is hired.
void simulated_player::buy_upgrades(int count, const std::function<bool(int row)>& buy)
{
    if (live::world().fast_upgrade) {
        // count_if calls buy for every row, where any_of would stop at the first success. Ten rows
        // bought still cost one tap.
        tap([&] { return std::ranges::count_if(indices(count), buy) > 0; });
        return;
    }
    for (int row : indices(count))
        tap([&] { return buy(row); });
}

bool simulated_player::buy_levels(int index)
{
    if (!live::disaster(index).active) {
        live::world().upgrade_type = buy_mode::x1;
        return model().activate(index);
    }
    // The mode has to be chosen first, as upgrade is told only the index.
    return choose_buy_mode(index) && model().upgrade(index);
}

// Picks the biggest step that leaves most of the energy for upgrades; false when even one level is too dear.
bool simulated_player::choose_buy_mode(int index)
{
    auto& world = live::world();
    const double budget = world.energy * pocket_money;
    if (model().get_price_of_levels(index, 1) > budget)
        return false;
    // When the energy held is no more than three seconds bring back, all of it may go at once.
    if (world.energy <= model().get_energy_after_time(small_change_seconds)) {
        world.upgrade_type = buy_mode::Max;
        return true;
    }
    for (buy_mode mode : {buy_mode::x100, buy_mode::x10, buy_mode::x1}) {
        // The mode is stored before the count is asked for, since get_num_upgrades is not passed
        // one. With 1000 energy the limit is 200: if 100 levels cost 900 and ten cost 150, the
        // loop stops at x10.
        world.upgrade_type = mode;
        if (model().get_price_of_levels(index, model().get_num_upgrades(index, live::disaster(index).level)) <= budget)
            break;
    }
    return true;
}

bool simulated_player::travel_in_time()
{
    const auto& world = live::world();
    const double owned = world.dark_energy;
    // How many times stronger the dark energy factor becomes with the waiting dark energy added. A
    // rise from 4 to 10 gives 2.5: enough for the first travel, not for later ones, which need 3.
    const double factor
        = model().get_dark_energy_factor(owned + model().get_dark_energy()) / model().get_dark_energy_factor(owned);
    const double wanted = world.num_time_travels == 0 ? first_travel_factor : worthwhile_travel_factor;
    // No travel in the last minute of a visit, so that there is time to rebuild before leaving.
    if (factor < wanted || seconds_left() < seconds_to_rebuild || model().is_game_over())
        return false;
    model().reset(0, false);
    return true;
}

} // namespace velmora
