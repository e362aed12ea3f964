/*
 * Simulates play on the live model and world themselves, so what a run earns or buys remains
 * afterwards. The loop in run stands for seconds without waiting for them, and calls the other
 * steps at their own intervals: earning, levels, upgrades, then time travel. The stats functions
 * read the tables, and reset clears the way for another run.
 */
#include "model/balance_experiments.h"

#include "common/debug.h"
#include "model/live.h"
#include "model/logic.h"

#include <algorithm>

namespace velmora::balance_experiments {

namespace {

constexpr int seconds_between_upgrades = 20;
constexpr int seconds_between_travels = 7200;
// With 1000 dark energy, rows priced below 1000 / 50 = 20 can be bought.
constexpr double dark_energy_budget_divisor = 50;

// One pass in table order; each purchase lowers the balance for the rows after it. With 100 and
// divisor 1, prices 60, 50 and 30 buy the first and third, leaving 10. The row number itself is
// stored, so saved purchases depend on the order of the table.
void buy_rows(const std::vector<logic::upgrade_data>& table, std::vector<int>& bought, double& balance, double divisor)
{
    for (int row = 0; row < std::ssize(table); ++row) {
        if (table[row].m_price < balance / divisor && std::ranges::find(bought, row) == bought.end()) {
            balance -= table[row].m_price;
            bought.push_back(row);
        }
    }
}

template <typename Row, typename Predicate>
double product(const std::vector<Row>& rows, double Row::* factor, Predicate counts)
{
    // Starting at 1 makes a table without matching rows neutral in the product.
    double result = 1;
    for (const auto& row : rows) {
        if (counts(row))
            result *= row.*factor;
    }
    return result;
}

} // namespace

void run(int num_sec, int step)
{
    for (int second = 0; second < num_sec; ++second) {
        // Step 0 is tested first because a remainder by 0 is undefined. For 40 seconds and step
        // 10, this runs at 0, 10, 20 and 30 and earns 10 seconds each time.
        if (step == 0 ? second == 0 : second % step == 0) {
            accumulate_for_sec(step);
            increase_levels();
        }
        if (second % seconds_between_upgrades == 0)
            buy_upgrades();
        if (second % seconds_between_travels == 0)
            get_dark_energy();
    }
}

void accumulate_for_sec(double delta_time)
{
    auto& world = live::world();
    for (const auto& record : live::model().disaster_records()) {
        if (record.level == 0)
            continue;
        for (double* total : {&world.atoms, &world.lifetime_atoms, &world.session_energy, &world.energy})
            *total += record.production_in_sec * delta_time;
    }
}

void increase_levels()
{
    live::world().upgrade_type = world_save_data::upgrade_type_t::Next;
    const auto records = live::model().disaster_records();
    for (int index = 0; index < std::ssize(records); ++index) {
        live::model().upgrade_math_only(index);
        // The level is read after the upgrade, so a first level activates the disaster in the same
        // pass.
        if (records[index].level > 0)
            records[index].active = true;
    }
}

void buy_upgrades()
{
    auto& world = live::world();
    const auto& model = live::model();
    buy_rows(model.m_all_energy_upgrades, world.actived_upgrades, world.energy, 1);
    buy_rows(
        model.m_all_dark_energy_upgrades, world.actived_dark_upgrades, world.dark_energy, dark_energy_budget_divisor);
}

void get_dark_energy()
{
    if (live::model().get_dark_energy() <= 1)
        return;
    debug::error("balance_experiments: RESET");
    live::model().reset_math_only(0, false);
}

void stats(int index)
{
    const auto& model = live::model();
    const double dark = product(model.m_all_dark_energy_upgrades, &logic::upgrade_data::m_value,
        [&](const auto& row) { return row.m_disaster == index; });
    const double energy = product(model.m_all_energy_upgrades, &logic::upgrade_data::m_value,
        [&](const auto& row) { return row.m_disaster == index || row.m_disaster == -1; });
    const double shared = product(model.m_all_levels_reward, &logic::all_levels_reward::m_multiplier,
        [&](const auto& row) { return row.m_level == index; });
    const double own = product(model.m_levels.at(index), &logic::level_t::m_multiplier,
        [&](const auto& row) { return row.m_affected_disaster_index == index; });
    debug::error(
        format_text("{0} : {1}, {2}, {3}, {4} = {5}", index, dark, energy, shared, own, dark * energy * shared * own));
}

void stats()
{
    for (int index = 0; index < std::ssize(live::model().m_disasters); ++index)
        stats(index);
}

void reset()
{
    live::model().on_reset_on_stuck();
    live::world().permanent_multipliers = 0;
    for (auto& record : live::world().disasters)
        record.crystal_upgrades_count = 0;
}

} // namespace velmora::balance_experiments
