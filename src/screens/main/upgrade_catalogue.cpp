/*
 * Turns the rows of the two upgrade tables into entries that a list can show, with a text key, a
 * description and an icon for each. The saved world holds the row numbers of what was bought, and
 * these rows are left out. Description and icon are then chosen by the upgrade's type.
 */
#include "screens/main/upgrade_catalogue.h"

#include "common/localization.h"
#include "common/text_format.h"
#include "model/live.h"
#include "model/logic.h"
#include "screens/main/disaster_name.h"

#include <algorithm>
#include <map>

namespace velmora::upgrade_catalogue {

namespace {

using kind = balance_tables::upgrade_data::type_t;

// Upgrades are numbered within their group: one for each disaster, one for all of them, one for dark energy.
std::string group_of(balance_tables::upgrade_data const& data)
{
    if (data.m_type == kind::multiplier_all)
        return "ALL";
    return data.m_type == kind::dark_energy ? "DE" : to_text(data.m_disaster);
}

// Builds a key from currency, group and rank: the third energy upgrade for all disasters asks for
// "UE_ALL_2". If that key has no text, it falls back to "UE_ALL_0", or to "UDE_0_0" for a dark
// energy upgrade of a single disaster.
std::string text_id_of(currency paid_with, balance_tables::upgrade_data const& data, int rank)
{
    bool const is_dark = paid_with == currency::dark_energy;
    auto const group = (is_dark ? "UDE_" : "UE_") + group_of(data) + "_";
    if (auto id = group + to_text(rank); localization::has_key(id))
        return id;
    bool const is_for_one_disaster = data.m_type == kind::multiplier_disaster || data.m_type == kind::level_up;
    return is_dark && is_for_one_disaster ? "UDE_0_0" : group + "0";
}

} // namespace

std::vector<entry> unbought(currency paid_with, std::size_t most)
{
    bool const is_dark = paid_with == currency::dark_energy;
    auto const& table = is_dark ? live::model().m_all_dark_energy_upgrades : live::model().m_all_energy_upgrades;
    auto const& bought = is_dark ? live::world().actived_dark_upgrades : live::world().actived_upgrades;

    std::vector<entry> entries;
    std::map<std::string, int> ranks;
    for (int row = 0; row < std::ssize(table) && entries.size() < most; ++row) {
        // The rank goes up for bought rows as well, so an upgrade keeps its key whatever was
        // bought before it. If the first row of a group is bought, the second still has rank 1.
        int const rank = ranks[group_of(table[row])]++;
        if (std::ranges::find(bought, row) == bought.end())
            entries.push_back({paid_with, row, text_id_of(paid_with, table[row], rank), table[row]});
    }
    return entries;
}

std::string description_of(entry const& upgrade)
{
    using localization::localize;
    auto const& data = upgrade.data;
    switch (data.m_type) {
    case kind::multiplier_disaster:
        return format_text(localize("UPGRADES_BECOME_MORE_POWER"), disaster_name(data.m_disaster), data.m_value);
    case kind::multiplier_all:
        return format_text(
            localize(upgrade.paid_with == currency::energy ? "UPGRADES_POWER_ALL" : "UPGRADES_MORE_POWER_ALL"),
            data.m_value);
    case kind::dark_energy:
        return format_text(localize("UPGRADES_DE_STRENGTH"), data.m_value);
    case kind::level_up:
        return format_text(localize("UPGRADES_ADDING"), data.m_value);
    }
    // Reached only by a type outside the four cases, which gets an empty description.
    return {};
}

engine::sprite icon_of(entry const& upgrade)
{
    if (upgrade.data.m_type == kind::multiplier_all)
        return {"icons/upgrade_all"};
    if (upgrade.data.m_type == kind::dark_energy)
        return {"icons/dark_strength"};
    return live::model().m_disasters.at(upgrade.data.m_disaster).icon;
}

} // namespace velmora::upgrade_catalogue
