#pragma once

#include "model/balance_tables.h"

#include <utility>
#include <vector>

namespace velmora {

// What the bought upgrades of a universe do to each disaster (multipliers, free levels and dark-energy effectiveness),
// and the prices of those not bought. They are worked out in one walk when the bought lists or the tables change (a
// purchase, a reset, a universe switch, a load), so that a frame does not walk every bought upgrade once for each
// disaster. The products and sums are taken in the order of the bought lists, so that they are exactly those of a walk
// for each disaster.
class upgrade_effects {
public:
    using upgrade_data = balance_tables::upgrade_data;

    struct sources {
        const std::vector<upgrade_data>& energy_table;
        const std::vector<upgrade_data>& dark_energy_table;
        const std::vector<int>& energy_bought;
        const std::vector<int>& dark_energy_bought;
        int disaster_count;
        double start_dark_energy_effectiveness;
    };

    // Walks the bought rows again unless they, the tables and the count are those of the last walk.
    const upgrade_effects& refreshed(const sources&);

    // Within a pass over every disaster, nothing is bought: one look at the sources serves the whole pass.
    class pass {
    public:
        pass(upgrade_effects& effects, const sources& given)
            : m_effects(effects)
        {
            effects.refreshed(given);
            m_was_held = std::exchange(effects.m_is_held, true);
        }
        pass(const pass&) = delete;
        pass& operator=(const pass&) = delete;
        ~pass() { m_effects.m_is_held = m_was_held; }

    private:
        upgrade_effects& m_effects;
        bool m_was_held = false;
    };

    bool is_held() const { return m_is_held; }

    // The product of the bought multipliers for that disaster, whether active or not.
    double multiplier(int disaster) const;
    // The sum of the levels of the bought level-up rows for that disaster, each cut toward zero.
    double free_levels(int disaster) const;
    // The starting effectiveness, in percent, with that of every bought dark-energy row added.
    double dark_energy_effectiveness() const { return m_dark_energy_effectiveness; }
    // The rows of that table not bought whose price is at most the funds and below the limit.
    int count_affordable(bool dark_energy, double funds, double less_than) const;

private:
    struct key {
        const upgrade_data* energy_rows = nullptr;
        std::size_t energy_count = 0;
        const upgrade_data* dark_energy_rows = nullptr;
        std::size_t dark_energy_count = 0;
        std::vector<int> energy_bought;
        std::vector<int> dark_energy_bought;
        int disaster_count = -1;
        double start_dark_energy_effectiveness = 0;

        bool matches(const sources&) const;
    };

    void walk(const sources&);
    static void list_unbought_prices(
        const std::vector<upgrade_data>& table, const std::vector<int>& bought, std::vector<double>& prices);

    key m_key;
    bool m_is_held = false;
    std::vector<double> m_multipliers; // By disaster.
    std::vector<double> m_free_levels; // By disaster.
    std::vector<std::pair<int, double>> m_free_levels_elsewhere; // For disasters that the universe lacks.
    double m_dark_energy_effectiveness = 0;
    std::vector<double> m_unbought_prices; // Of energy upgrades, in ascending order, without those that are NaN.
    std::vector<double> m_unbought_dark_energy_prices;
};

} // namespace velmora
