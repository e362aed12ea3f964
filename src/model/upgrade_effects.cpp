/*
 * Folds the bought upgrade rows into per-disaster multipliers, free levels and one dark-energy
 * effectiveness, and keeps the prices of the unbought rows sorted. refreshed compares the sources
 * with the key of the last walk and calls walk only when they differ, so the getters read stored
 * results and must come after it. A pass refreshes once and then holds the results: until it ends,
 * refreshed ignores changed sources.
 */
#include "model/upgrade_effects.h"

#include "model/bought_upgrades.h"

#include <algorithm>
#include <cmath>

namespace velmora {

// Tables are compared by address and size, bought lists by content. A table row edited in place
// therefore goes unnoticed, while a purchase is seen. The default key has a disaster count of -1,
// so a first call with a count of 0 or more does walk, even with empty tables.
bool upgrade_effects::key::matches(const sources& given) const
{
    return energy_rows == given.energy_table.data() && energy_count == given.energy_table.size()
        && dark_energy_rows == given.dark_energy_table.data() && dark_energy_count == given.dark_energy_table.size()
        && disaster_count == given.disaster_count
        && start_dark_energy_effectiveness == given.start_dark_energy_effectiveness
        && energy_bought == given.energy_bought && dark_energy_bought == given.dark_energy_bought;
}

const upgrade_effects& upgrade_effects::refreshed(const sources& given)
{
    if (!m_is_held && !m_key.matches(given))
        walk(given);
    return *this;
}

void upgrade_effects::walk(const sources& given)
{
    m_key = {
        .energy_rows = given.energy_table.data(),
        .energy_count = given.energy_table.size(),
        .dark_energy_rows = given.dark_energy_table.data(),
        .dark_energy_count = given.dark_energy_table.size(),
        .energy_bought = given.energy_bought,
        .dark_energy_bought = given.dark_energy_bought,
        .disaster_count = given.disaster_count,
        .start_dark_energy_effectiveness = given.start_dark_energy_effectiveness,
    };
    // A negative count is treated as 0, as the cast alone would turn it into a huge size.
    const auto count = static_cast<std::size_t>(std::max(0, given.disaster_count));
    m_multipliers.assign(count, 1);
    m_free_levels.assign(count, 0);
    m_free_levels_elsewhere.clear();
    m_dark_energy_effectiveness = given.start_dark_energy_effectiveness;

    const auto is_listed = [&](int disaster) { return disaster >= 0 && std::cmp_less(disaster, count); };
    const auto apply = [&](const upgrade_data& upgrade, bool gives_levels) {
        switch (upgrade.m_type) {
        case upgrade_data::type_t::multiplier_all:
            // Reaches the listed disasters only; multiplier answers 1 for the others.
            for (auto& product : m_multipliers)
                product *= upgrade.m_value;
            break;
        case upgrade_data::type_t::multiplier_disaster:
            if (is_listed(upgrade.m_disaster))
                m_multipliers[upgrade.m_disaster] *= upgrade.m_value;
            break;
        case upgrade_data::type_t::dark_energy:
            m_dark_energy_effectiveness += upgrade.m_value;
            break;
        case upgrade_data::type_t::level_up:
            if (!gives_levels)
                break;
            if (is_listed(upgrade.m_disaster)) {
                // Each row is cut before it is added: two rows of 2.7 give 4 levels, not 5.
                m_free_levels[upgrade.m_disaster] += std::trunc(upgrade.m_value);
                break;
            }
            auto found = std::ranges::find(m_free_levels_elsewhere, upgrade.m_disaster, &std::pair<int, double>::first);
            // Inserting may move the vector's storage, so the iterator is taken anew from insert.
            if (found == m_free_levels_elsewhere.end())
                found = m_free_levels_elsewhere.insert(found, {upgrade.m_disaster, 0});
            found->second += std::trunc(upgrade.m_value);
            break;
        }
    };
    // Energy upgrades never give levels.
    for_each_bought(given.energy_table, given.energy_bought, [&](const auto& upgrade) { apply(upgrade, false); });
    for_each_bought(
        given.dark_energy_table, given.dark_energy_bought, [&](const auto& upgrade) { apply(upgrade, true); });

    list_unbought_prices(given.energy_table, given.energy_bought, m_unbought_prices);
    list_unbought_prices(given.dark_energy_table, given.dark_energy_bought, m_unbought_dark_energy_prices);
}

void upgrade_effects::list_unbought_prices(
    const std::vector<upgrade_data>& table, const std::vector<int>& bought, std::vector<double>& prices)
{
    std::vector<char> is_bought(table.size());
    // The row index comes from the element's address, so the lambda must take its row by
    // reference: a copy would lie outside the table. A row listed as bought twice is just marked
    // twice.
    for_each_bought(table, bought, [&](const auto& upgrade) { is_bought[&upgrade - table.data()] = true; });
    prices.clear();
    // NaN also has to stay out because it has no place in the order that the sort and the binary
    // searches rely on.
    for (std::size_t row = 0; row < table.size(); ++row) {
        // A price that is not a number is never affordable.
        if (!is_bought[row] && !std::isnan(table[row].m_price))
            prices.push_back(table[row].m_price);
    }
    std::ranges::sort(prices);
}

// Both searches need ascending prices. With prices 1, 5, 5, 9, funds of 5 cover 3 rows, as an
// equal price is affordable; a limit of 5 leaves 1, as an equal price is not below it. Both sets
// start at the cheapest row, so the smaller count is the answer.
int upgrade_effects::count_affordable(bool dark_energy, double funds, double less_than) const
{
    const auto& prices = dark_energy ? m_unbought_dark_energy_prices : m_unbought_prices;
    const auto affordable = std::ranges::upper_bound(prices, funds) - prices.begin();
    const auto below_limit = std::ranges::lower_bound(prices, less_than) - prices.begin();
    return static_cast<int>(std::min(affordable, below_limit));
}

double upgrade_effects::multiplier(int disaster) const
{
    return disaster >= 0 && std::cmp_less(disaster, m_multipliers.size()) ? m_multipliers[disaster] : 1;
}

// Listed disasters are looked up by index, others in the short list of pairs; one that no bought
// row names has 0 levels.
double upgrade_effects::free_levels(int disaster) const
{
    if (disaster >= 0 && std::cmp_less(disaster, m_free_levels.size()))
        return m_free_levels[disaster];
    const auto found = std::ranges::find(m_free_levels_elsewhere, disaster, &std::pair<int, double>::first);
    return found != m_free_levels_elsewhere.end() ? found->second : 0;
}

} // namespace velmora
