/*
 * Turns the balance tables and the live save into a universe that can be played. initialize()
 * comes first: it loads the tables, derives the milestone index from them and brings an existing
 * disaster list up to the table's length. begin_play() then hands an empty list to new_game(),
 * which fills it through the same append_missing_disasters(). Progress stays in the save reached
 * through live::, while this object holds the tables and what is derived from them.
 */
#include "model/logic.h"

#include "common/debug.h"
#include "model/live.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr std::int64_t developer_mind_crystals = 10000;
constexpr std::int64_t developer_power_crystals = 500;
constexpr std::int64_t developer_reality_crystals = 100;

} // namespace

logic::~logic()
{
    m_offline_routine.stop();
}

void logic::initialize()
{
    // load() finishes before the assignment starts, so when it throws, the earlier tables stay
    // whole.
    static_cast<balance_tables&>(*this) = load(live::common().world_index);
    index_milestones();

    apply_developer_balances();
    report_hooks::get().log_event("logic_initialize");
    debug::log("initialize-----------------------");

    if (live::tunables().use_separated_free_rewards)
        live::common().free_rewards.resize(common_save_data::free_reward::kind_count);
    // A save may come from a version with fewer disasters. An empty list is left for new_game().
    if (!live::world().disasters.empty())
        append_missing_disasters();
    register_trackers();
}

void logic::begin_play()
{
    auto& world = live::world();
    if (world.disasters.empty())
        new_game();

    if (!is_no_ads_pass_active())
        return;
    const auto& common = live::common();
    // A multiplier of 0 means that no boost runs, so one still running is left as it is.
    if (world.profit_multipliers == 0)
        apply_ad_removal_pass_to_profit_boost(world, common.world_index, live::now(), common.no_ads_pass_end_time);
    if (world.speed_multipliers == 0)
        apply_ad_removal_pass_to_speed_boost(world, common.world_index, live::now(), common.no_ads_pass_end_time);
}

void logic::new_game()
{
    auto& world = live::world();
    // append_missing_disasters() starts at the current size, so without this a restarted universe
    // would keep its old levels.
    world.disasters.clear();
    append_missing_disasters();
    world.session_energy = 0;
    world.lifetime_atoms = 0;
    world.atoms = 0;
    world.black_hole_energy = 0;
    world.energy = 0;
    world.dark_energy = 0;
    world.lost_focus_time = 0;

    if (auto& common = live::common(); common.world_index == 0 && !app_hooks::get().has_changed_world()) {
        common.offer_version = live::tunables().start_offer_version - 1;
        common.tutorial = true;
    }
    update_production_and_cost();
}

std::span<world_save_data::disaster_desc> logic::disaster_records() const
{
    return records_of(live::world());
}

std::span<world_save_data::disaster_desc> logic::records_of(world_save_data& world) const
{
    // With 12 records and 10 table rows the span covers 10, so an index within it fits both lists.
    // It points into the save's own list and must not be kept while that list grows.
    return {world.disasters.data(), std::min(world.disasters.size(), m_disasters.size())};
}

std::span<const world_save_data::disaster_desc> logic::records_of(const world_save_data& world) const
{
    return {world.disasters.data(), std::min(world.disasters.size(), m_disasters.size())};
}

std::string logic::localize(const std::string& key) const
{
    const auto found = m_world_localized_data.find(key);
    return found == m_world_localized_data.end() ? std::string() : found->second;
}

void logic::index_milestones()
{
    // Starts from nothing, because effects left from an earlier call would multiply twice.
    m_effects.assign(m_disasters.size(), {});
    m_reached_milestones_products = {};
    for (int source = 0; source < std::ssize(m_levels); ++source) {
        for (const auto& milestone : m_levels[source]) {
            // Regroups by the disaster affected: a milestone in m_levels[2] that acts on disaster
            // 5 goes to m_effects[5] with source_index 2.
            auto& effects = m_effects[milestone.m_affected_disaster_index];
            auto& list = milestone.m_multiplier_type == multiplier_type::speed ? effects.speed : effects.profit;
            list.push_back({source, milestone.m_level, milestone.m_multiplier});
        }
    }
}

void logic::append_missing_disasters()
{
    auto& records = live::world().disasters;
    // Existing records keep their progress: with 8 records and 10 rows, only indices 8 and 9 are
    // added.
    for (auto index = static_cast<int>(records.size()); index < std::ssize(m_disasters); ++index) {
        const auto& row = m_disasters[index];
        const bool is_first = index == 0;
        records.push_back({.level = is_first ? 1 : 0,
            .index = index,
            .production_in_sec = row.productivity,
            .initial_cost = row.cost,
            .coefficient = row.coefficient,
            .duration = row.duration,
            .active = is_first});
    }
}

void logic::apply_developer_balances()
{
    if (!app_hooks::get().is_developer())
        return;
    auto& common = live::common();
    // Replaces the saved balances at each initialize() instead of adding to them.
    common.crystals = developer_mind_crystals;
    common.power_crystals = developer_power_crystals;
    common.reality_crystals = developer_reality_crystals;
}

} // namespace velmora
