#include "model/save/fit_to_game.h"

#include "model/save/save_data.h"
#include "model/table_row.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>
#include <string_view>

namespace velmora {

namespace {

using fields_json::json;

// This build never runs a timed event, so these lists stay empty in every document that it writes; a hundred records
// leave room to spare.
constexpr std::size_t most_event_records = 100;

// 0 for a universe whose table is missing.
std::size_t count_table_disasters(int world_index)
{
    return table_row::read_all(fmt::format("worlds/{}/disasters/data", world_index)).size();
}

std::size_t count_largest_table_disasters()
{
    std::size_t largest = 0;
    for (int index = 0; index < common_save_data::world_count; ++index)
        largest = std::max(largest, count_table_disasters(index));
    return largest;
}

json* member(json& record, std::string_view name)
{
    if (!record.is_object())
        return nullptr;
    auto const found = record.find(std::string(name));
    return found == record.end() ? nullptr : &*found;
}

// A member that is not a list is left for the reader to refuse.
void keep_first(json& record, std::string_view name, std::size_t count)
{
    if (auto* list = member(record, name); list && list->is_array() && list->size() > count)
        list->erase(list->begin() + static_cast<std::ptrdiff_t>(count), list->end());
}

void keep_last(json& record, std::string_view name, std::size_t count)
{
    if (auto* list = member(record, name); list && list->is_array() && list->size() > count)
        list->erase(list->begin(), list->end() - static_cast<std::ptrdiff_t>(count));
}

// A table that cannot be read says nothing about the records, which the next launch may need again.
void fit_disasters(json& world, std::size_t table_rows)
{
    if (table_rows > 0)
        keep_first(world, "disasters", table_rows);
}

template <typename Number>
void at_least_zero(Number& value)
{
    value = std::max<Number>(0, value);
}

// The game adds an entry to these lists only once, and each would be counted again for every copy.
template <typename T, typename Belongs>
void keep_first_of_each(std::vector<T>& items, Belongs belongs)
{
    std::set<T> seen;
    std::erase_if(items, [&](const T& item) { return !belongs(item) || !seen.insert(item).second; });
}

void keep_bought_rows(std::vector<int>& rows, std::size_t table_rows)
{
    keep_first_of_each(rows, [&](int row) { return table_rows == 0 || (row >= 0 && std::cmp_less(row, table_rows)); });
}

std::size_t count_table_rows(int world_index, std::string_view table)
{
    return table_row::read_all(fmt::format("worlds/{}/{}", world_index, table)).size();
}

} // namespace

void drop_surplus_records(json& document)
{
    if (auto* worlds = member(document, "worlds")) {
        keep_first(*worlds, "worlds", common_save_data::world_count);
        if (auto* list = member(*worlds, "worlds"); list && list->is_array()) {
            for (std::size_t index = 0; index < list->size(); ++index)
                fit_disasters((*list)[index], count_table_disasters(static_cast<int>(index)));
        }
        // A timed event's universe has no table of its own in this build.
        if (auto* event_world = member(*worlds, "current_event"))
            fit_disasters(*event_world, count_largest_table_disasters());
    }
    if (auto* common = member(document, "common")) {
        keep_first(*common, "free_rewards", common_save_data::free_reward::kind_count);
        keep_last(*common, "watched_ads", common_save_data::watched_ads_max_count);
        keep_last(*common, "purchases", common_save_data::purchases_max_count);
        keep_last(*common, "delivered_transactions", common_save_data::delivered_transactions_max_count);
        keep_first(*common, "events_progresses", most_event_records);
    }
    if (auto* event = member(document, "event_save_data")) {
        keep_first(*event, "tasks", most_event_records);
        keep_first(*event, "task_rewards", most_event_records);
        keep_first(*event, "bought_event_offers", most_event_records);
    }
}

// A record of the older layout does not say which universe it is, so it may keep as many as the largest table has.
void drop_surplus_disasters(json& world)
{
    fit_disasters(world, count_largest_table_disasters());
}

void fit_to_game(common_save_data& common)
{
    at_least_zero(common.crystals);
    at_least_zero(common.power_crystals);
    at_least_zero(common.reality_crystals);
    keep_first_of_each(
        common.unlocked_worlds, [](int world) { return world >= 0 && world < common_save_data::world_count; });
    keep_first_of_each(common.marketing.one_time_fired_event_ids, [](const std::string&) { return true; });
}

void fit_to_game(world_save_data& world, int world_index)
{
    for (auto& record : world.disasters)
        at_least_zero(record.level);
    const bool has_tables = world_index >= 0;
    keep_bought_rows(world.actived_upgrades, has_tables ? count_table_rows(world_index, "energy_upgrades") : 0);
    keep_bought_rows(
        world.actived_dark_upgrades, has_tables ? count_table_rows(world_index, "dark_energy_upgrades") : 0);
}

void fit_to_game(save_data& data)
{
    fit_to_game(data.common);
    for (int index = 0; std::cmp_less(index, data.worlds.worlds.size()); ++index)
        fit_to_game(data.worlds.worlds[index], index);
    fit_to_game(data.worlds.current_event, no_universe);
}

} // namespace velmora
