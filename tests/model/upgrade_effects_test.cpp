/*
 * Tests that the upgrade effects a model keeps up to date equal those found by walking all the
 * bought upgrades anew. walked_effects holds one such result: walk computes it from the tables and
 * the live world, and kept asks the model for it. The fixture loads a sample save, enters its
 * universe and repeats the comparison after purchases, a reset, a universe switch and a reload.
 */
#include "model/bought_upgrades.h"
#include "model/model_fixture.h"
#include "model/save/save_data_json_serializer.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace velmora {
namespace {

using kind = logic::upgrade_data::type_t;

// The rows not bought whose price is at most the funds and below the limit.
int count_affordable(const std::vector<logic::upgrade_data>& table, const std::vector<int>& bought, double funds,
    double less_than = std::numeric_limits<double>::infinity())
{
    std::vector<char> is_bought(table.size());
    // The row is the distance from the start of the table, so for_each_bought must pass a
    // reference to the element in the table itself and not to a copy. An index listed twice sets
    // the same mark again and does no harm.
    for_each_bought(table, bought, [&](const auto& upgrade) { is_bought[&upgrade - table.data()] = true; });
    int count = 0;
    for (std::size_t row = 0; row < table.size(); ++row)
        count += !is_bought[row] && table[row].m_price <= funds && table[row].m_price < less_than;
    return count;
}

// A share of the dark energy, below which an upgrade is bought without a question.
double small_share()
{
    // That is 2 percent: with 5000 dark energy the limit is 100, and an upgrade costing exactly
    // 100 is not below it.
    return live::world().dark_energy / 50;
}

// What the bought upgrades do, found by walking them all for each disaster, as the kept effects must match exactly.
struct walked_effects {
    std::vector<double> multipliers;
    std::vector<int> free_levels;
    double dark_energy_effectiveness = 0;
    std::array<int, 3> affordable{}; // Energy upgrades, dark-energy upgrades, and those below a small share.

    // The doubles are compared exactly, without a tolerance, so a difference in the last bit
    // counts as a mismatch.
    bool operator==(const walked_effects&) const = default;

    static walked_effects walk(const logic& model)
    {
        const auto& world = live::world();
        walked_effects found{.dark_energy_effectiveness = model.m_start_dark_energy_effectiveness};
        for (int index = 0; index < std::ssize(world.disasters); ++index) {
            double product = 1;
            double levels = 0;
            const auto visit = [&](const logic::upgrade_data& upgrade) {
                if (upgrade.m_type == kind::multiplier_all
                    || (upgrade.m_type == kind::multiplier_disaster && upgrade.m_disaster == index))
                    product *= upgrade.m_value;
            };
            // Energy upgrades come before dark-energy ones. Floating-point products are rounded at
            // each step, so another order could change the last bit and break the exact
            // comparison.
            for_each_bought(model.m_all_energy_upgrades, world.actived_upgrades, visit);
            for_each_bought(model.m_all_dark_energy_upgrades, world.actived_dark_upgrades, visit);
            for_each_bought(model.m_all_dark_energy_upgrades, world.actived_dark_upgrades, [&](const auto& upgrade) {
                if (upgrade.m_type == kind::level_up && upgrade.m_disaster == index)
                    levels += std::trunc(upgrade.m_value);
            });
            // An inactive disaster has a multiplier of 1 whatever was bought, while its free
            // levels are still counted.
            found.multipliers.push_back(world.disasters[index].active ? product : 1);
            found.free_levels.push_back(static_cast<int>(levels));
        }
        const auto add = [&](const logic::upgrade_data& upgrade) {
            if (upgrade.m_type == kind::dark_energy)
                found.dark_energy_effectiveness += upgrade.m_value;
        };
        for_each_bought(model.m_all_energy_upgrades, world.actived_upgrades, add);
        for_each_bought(model.m_all_dark_energy_upgrades, world.actived_dark_upgrades, add);
        found.affordable = {count_affordable(model.m_all_energy_upgrades, world.actived_upgrades, world.energy),
            count_affordable(model.m_all_dark_energy_upgrades, world.actived_dark_upgrades, world.dark_energy),
            count_affordable(
                model.m_all_dark_energy_upgrades, world.actived_dark_upgrades, world.dark_energy, small_share())};
        return found;
    }

    // Collects the same figures from the model's own getters, in the same order as walk, so that
    // the two results can be compared as a whole.
    static walked_effects kept(const logic& model)
    {
        walked_effects found{
            .dark_energy_effectiveness = model.get_accumulated_dark_energy_effectiveness(),
            .affordable = {model.get_num_energy_upgrades_available(), model.get_num_dark_energy_upgrades_available(),
                model.get_num_dark_energy_upgrades_available(small_share())},
        };
        for (int index = 0; index < std::ssize(live::world().disasters); ++index) {
            found.multipliers.push_back(model.get_accumulated_upgrades_multiplier(index));
            found.free_levels.push_back(model.get_accumulated_additional_energy_levels_from_de_upgrades(index));
        }
        return found;
    }
};

// A file that cannot be opened gives an empty text, not an error at this point.
std::string read(const std::filesystem::path& file)
{
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// A sample save on the shipped tables, played on a model without screens.
class kept_upgrade_effects : public testing::TestWithParam<std::string> {
protected:
    kept_upgrade_effects()
    {
        // Drops the log lines. The members are built before this body runs, so the sink takes
        // effect after the host exists.
        engine::log::set_sink([](engine::log::level, std::string_view) {});
    }

    void load(const std::string& document)
    {
        // The universe is entered right after the save is replaced, so that the model works on the
        // records of the new save.
        m_host.data = save_data_json_serializer::deserialize(document);
        enter(m_host.data->common.world_index);
    }

    void enter(int world_index)
    {
        m_host.enter_world(world_index);
        m_host.play(0.1);
    }

    logic& model() const { return *m_host.model; }

    void expect_a_walk_finds_the_same(std::string_view after) const
    {
        // Purchases and the amounts set by hand in buy_some change what is affordable, so the
        // model is updated before its figures are read.
        model().update_production_and_cost();
        const auto kept = walked_effects::kept(model());
        EXPECT_EQ(kept, walked_effects::walk(model())) << "after " << after;
    }

    // Buys the first few rows of each table that are not bought yet, dear or not.
    void buy_some() const
    {
        auto& world = live::world();
        // The loop ends after five purchases or at the end of the table. A row that is refused,
        // such as one already bought, is passed over.
        for (int bought = 0, row = 0; bought < 5 && row < std::ssize(model().m_all_energy_upgrades); ++row) {
            // The exact price is enough, since an upgrade is affordable when its price equals the
            // funds.
            world.energy = model().m_all_energy_upgrades[row].m_price;
            bought += model().buy_energy_upgrade(row) ? 1 : 0;
        }
        for (int bought = 0, row = 0; bought < 5 && row < std::ssize(model().m_all_dark_energy_upgrades); ++row) {
            // A hundred times the price makes the upgrade cost 1 percent of the funds, below the
            // small share of 2 percent, so it is bought without a question.
            world.dark_energy = model().m_all_dark_energy_upgrades[row].m_price * 100;
            bought += model().buy_dark_energy_upgrade(row) ? 1 : 0;
        }
    }

    // Members are destroyed in reverse order, so the host goes first, while the runtime and the
    // surroundings still exist.
    engine::runtime m_runtime;
    model_surroundings m_around;
    headless_host m_host;
};

TEST_P(kept_upgrade_effects, match_a_walk_after_a_load_purchases_a_reset_a_switch_and_a_reload)
{
    const auto document = read(std::filesystem::path(VELMORA_SOURCE_DIR "/tests/saves") / GetParam());
    load(document);
    expect_a_walk_finds_the_same("the load");

    buy_some();
    expect_a_walk_finds_the_same("purchases");
    // Fails when both lists are empty, because the comparison before it would then have had no
    // upgrades to measure.
    EXPECT_FALSE(live::world().actived_upgrades.empty() && live::world().actived_dark_upgrades.empty());

    model().reset_math_only(0, false);
    expect_a_walk_finds_the_same("a reset");
    buy_some();
    expect_a_walk_finds_the_same("purchases after the reset");

    // The remainder leads from the last universe back to the first, so the index stays in range
    // and differs from the saved one.
    const int elsewhere = (m_host.data->common.world_index + 1) % common_save_data::world_count;
    enter(elsewhere);
    expect_a_walk_finds_the_same("a universe switch");
    buy_some();
    expect_a_walk_finds_the_same("purchases in the other universe");

    // The same document after all the changes shows that nothing of the earlier state is left in
    // the kept effects.
    load(document);
    expect_a_walk_finds_the_same("loading the save again");
}

// Runs the whole sequence once per sample save, with the file name as the parameter.
INSTANTIATE_TEST_SUITE_P(sample_saves, kept_upgrade_effects, testing::ValuesIn(sample_saves()), sample_save_name);

} // namespace
} // namespace velmora
