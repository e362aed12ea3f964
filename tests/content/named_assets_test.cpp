/*
 * Checks, for each of three universes, that the pictures, texts and music which its tables call
 * for exist. The balance tables supply the rows, translated_ids turns the localization table into
 * a set of ids, and the tests look the rows up in that set. Upgrades carry no text id, so
 * upgrade_ids rebuilds theirs from the order of the table.
 */
#include "common/csv_data.h"
#include "engine/runtime.h"
#include "model/balance_tables.h"
#include "model/world_config.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::IsSupersetOf;
using upgrade = balance_tables::upgrade_data;

// Ranks 0 to 4 of each group must have texts of their own; later ones may lack them.
constexpr int named_upgrades_per_group = 5;

// The ids that have a text in every language.
std::set<std::string> translated_ids(const std::string& table)
{
    csv_data csv;
    csv.load(table);
    std::set<std::string> ids;
    for (auto& row : csv.data) {
        // An id with only one of the two texts is left out, so looking it up fails just as for an
        // unknown id.
        if (!row["english"].empty() && !row["russian"].empty())
            ids.insert(row["id"]);
    }
    return ids;
}

// An upgrade's text id is its group and its rank within that group.
std::vector<std::string> upgrade_ids(const std::string& prefix, const std::vector<upgrade>& upgrades, int per_group)
{
    // Ranks follow table order. Upgrades for disaster 1, for all disasters and for disaster 1
    // again give UE_1_0, UE_ALL_0 and UE_1_1, so inserting or moving a row renames those after it
    // in its group.
    std::map<std::string, int> ranks;
    std::vector<std::string> ids;
    for (const upgrade& each : upgrades) {
        std::string group = std::to_string(each.m_disaster);
        // A negative disaster means the upgrade belongs to no single one, and its type then picks
        // the group.
        if (each.m_disaster < 0)
            group = each.m_type == upgrade::type_t::dark_energy ? "DE" : "ALL";
        // The rank is counted up even past the limit, which only keeps the id out of the result.
        if (int rank = ranks[group]++; rank < per_group)
            ids.push_back(fmt::format("{}_{}_{}", prefix, group, rank));
    }
    return ids;
}

// Every picture and text that a universe's tables name.
class named_assets : public testing::TestWithParam<int> {
protected:
    std::vector<balance_tables::villain> all_villains() const
    {
        std::vector villains{m_tables.m_fast_activate_villain};
        for (const auto& list :
            {m_tables.m_villains, m_tables.m_mega_discount_villains, m_tables.m_small_discount_villains})
            villains.insert(villains.end(), list.begin(), list.end());
        return villains;
    }

    void expect_texts(const std::vector<std::string>& ids) const
    {
        for (const std::string& id : ids)
            EXPECT_TRUE(m_texts.contains(id)) << id;
    }

    // Members are built in this order, so the engine is running before the two below load their
    // tables.
    engine::runtime m_runtime;
    balance_tables m_tables = balance_tables::load(GetParam());
    std::set<std::string> m_texts = translated_ids(fmt::format("worlds/{}/localization", GetParam()));
};

INSTANTIATE_TEST_SUITE_P(universe, named_assets, testing::Values(0, 1, 2));

TEST_P(named_assets, every_row_has_a_picture_of_its_own)
{
    std::set<std::string> pictures;
    auto expect_picture = [&](const engine::sprite& sprite, const std::string& owner) {
        EXPECT_TRUE(sprite.exists()) << owner;
        // One set serves all kinds of owner, so a villain may not share a picture with a disaster
        // or the background either.
        EXPECT_TRUE(pictures.insert(sprite.path).second) << owner;
    };
    const world_config world = world_config::load(GetParam());
    expect_picture(world.world_background_sprite, "background");
    expect_picture(world.world_preview_sprite, "preview");
    for (const auto& disaster : m_tables.m_disasters)
        expect_picture(disaster.icon, disaster.localization_id);
    for (const auto& villain : all_villains())
        expect_picture(villain.icon, villain.localization_id);
    for (const auto& equivalent : m_tables.m_equivalents)
        expect_picture(equivalent.icon, equivalent.id);
}

TEST_P(named_assets, the_universe_has_a_name_and_music)
{
    EXPECT_TRUE(translated_ids("localization/data").contains(fmt::format("WORLD_NAME_{}", GetParam())));
    EXPECT_TRUE(engine::resources::exists(fmt::format("worlds/{}/music.wav", GetParam())));
}

TEST_P(named_assets, disasters_villains_and_early_upgrades_have_texts)
{
    for (int index = 0; const auto& disaster : m_tables.m_disasters) {
        // Some screens read the column and others build the id, so the two must agree.
        EXPECT_EQ(disaster.localization_id, fmt::format("DN_{}", index));
        // The index moves on in the second id, so anything that uses it must come before this
        // point in the loop body.
        expect_texts({disaster.localization_id, fmt::format("DD_{}", index++)});
    }
    for (const auto& villain : all_villains())
        expect_texts({villain.localization_id});
    expect_texts(upgrade_ids("UE", m_tables.m_all_energy_upgrades, named_upgrades_per_group));
    expect_texts(upgrade_ids("UDE", m_tables.m_all_dark_energy_upgrades, named_upgrades_per_group));
    // What every disaster's dark upgrade without a text of its own is called.
    expect_texts({"UDE_0_0"});
}

// An upgrade without a text of its own is reported under its fallback's id, and its event would never fire.
TEST_P(named_assets, purchases_with_a_one_time_event_are_on_sale_under_that_id)
{
    // Indexed by universe. The last one has an empty list, for which both checks below pass with
    // nothing to compare.
    const std::vector<std::string> reported[] = {
        {"VN_5", "V2N_1", "V2N_3", "V2N_6", "V2N_8", "UE_ALL_0", "UE_1_2", "UE_1_12", "UE_2_4", "UE_2_9", "UE_3_24",
            "UE_4_10", "UE_7_9", "UE_8_4"},
        {"UE_DE_1"},
        {},
    };
    const auto& upgrades = m_tables.m_all_energy_upgrades;
    // The whole table size as the limit lets every rank through, so late ones such as UE_3_24 are
    // found too.
    auto on_sale = upgrade_ids("UE", upgrades, static_cast<int>(upgrades.size()));
    for (const auto& villain : all_villains())
        on_sale.push_back(villain.localization_id);
    EXPECT_THAT(on_sale, IsSupersetOf(reported[GetParam()]));
    // Being on sale is not enough: without a text the purchase would go by another id.
    expect_texts(reported[GetParam()]);
}

} // namespace
} // namespace velmora
