/*
 * Checks how a save turns into JSON text and back, and how it is kept in preferences. One group of
 * cases passes text through serializer::deserialize and serialize and compares values, list
 * lengths or exceptions. Another changes the fixture's live data through world(), common() and
 * m_host and looks at the record afterwards. Together they fix the stored format, the defaults for
 * absent keys, the refusals, the trimming of lists and the saving switch.
 */
#include "common/fields_json.h"
#include "engine/outside_json.h"
#include "engine/preferences.h"
#include "model/model_fixture.h"
#include "model/save/save_data_json_serializer.h"

#include <cmath>
#include <fstream>
#include <limits>

namespace velmora {
namespace {

using save_document = model_fixture;
using serializer = save_data_json_serializer;

// Lists start empty and an empty list shows none of its records' keys, so without these entries a
// comparison of texts would pass over the nested fields.
void add_one_record_of_every_kind(save_data& data)
{
    data.common.free_rewards.emplace_back();
    data.common.watched_ads.emplace_back();
    data.common.events_progresses.emplace_back();
    data.worlds.current_event.disasters.emplace_back();
    data.event_save_data.tasks.emplace_back();
    data.event_save_data.task_rewards.emplace_back();
}

TEST_F(save_document, keys_order_types_and_defaults_stay_as_players_have_them_stored)
{
    save_data data;
    add_one_record_of_every_kind(data);
    // Parsing the file and dumping it again removes its whitespace, so it may be laid out for
    // reading while the texts are still compared character by character.
    std::ifstream file(VELMORA_SOURCE_DIR "/tests/model/save_format.json");
    EXPECT_EQ(serializer::serialize(data), fields_json::json::parse(file).dump());
}

TEST_F(save_document, values_read_back_exactly)
{
    save_data data;
    add_one_record_of_every_kind(data);
    data.system.music.set(false);
    data.system.language.set(localization::language_name::russian);
    // The quote and the newline have to be escaped in JSON, and the letter between them takes more
    // than one byte in UTF-8.
    data.system.app_version = "1.0 \"β\"\n";
    data.common.purchases = {4.99f};
    // This number does not fit a double, which would round it up to 9223372036854775808, so the
    // check fails if a 64-bit integer passes through floating point on the way.
    data.common.crystals = std::numeric_limits<std::int64_t>::max() - 1;
    // The sum 0.1 + 0.2 is 0.30000000000000004, which needs all 17 digits to read back as the same
    // double.
    data.worlds.worlds.push_back({.energy = 0.1 + 0.2, .dark_energy = 1e307, .upgrade_type = buy_mode::Max});
    // The span counts ticks of 100 nanoseconds, so 1234567 of them are the .1234567 seconds
    // expected in the text below.
    data.cloud_save_data.last_sync_time = date_time::from_utc(2026, 3, 9, 17, 5) + time_span(1234567);

    const auto text = serializer::serialize(data);
    const auto copy = serializer::deserialize(text);

    // Writing the copy again compares all the fields that reach the text, also those without a
    // check of their own below.
    EXPECT_EQ(serializer::serialize(*copy), text);
    EXPECT_THAT(text, HasSubstr(R"("last_sync_time":"2026-03-09T17:05:00.1234567Z")"));
    EXPECT_FALSE(copy->system.music.data());
    EXPECT_EQ(copy->system.language.data(), localization::language_name::russian);
    EXPECT_EQ(copy->common.purchases, data.common.purchases);
    EXPECT_EQ(copy->common.crystals, data.common.crystals);
    EXPECT_EQ(copy->worlds.worlds.at(0).energy, 0.1 + 0.2);
    EXPECT_EQ(copy->worlds.worlds.at(0).upgrade_type, buy_mode::Max);
}

TEST_F(save_document, absent_keys_keep_their_defaults_and_unknown_keys_are_ignored)
{
    // Three ways of leaving a value out must give the default: an absent key, an object without
    // its inner key (sounds) and an explicit null (platform). The record inside the lists gets the
    // same treatment as the top level.
    const auto data = serializer::deserialize(
        R"({"new":1,"system":{"sounds":{},"platform":null},"worlds":{"worlds":[{"energy":5,"disasters":[{}]}]}})");
    EXPECT_TRUE(data->system.sounds.data());
    EXPECT_EQ(data->system.platform, "android");
    EXPECT_EQ(data->common.reset_ads_available, 20);
    EXPECT_EQ(data->worlds.worlds.at(0).energy, 5);
    EXPECT_EQ(data->worlds.worlds.at(0).disasters.at(0).boost_multiplier, 1);
}

TEST_F(save_document, text_that_is_no_document_is_refused)
{
    // The texts fail for different reasons: no object at the root, a cut-off document, a value of
    // the wrong kind, a number outside the integer's range (4294967296 is 2 to the power 32), an
    // object in place of a list, and a time that cannot be parsed. Any standard exception will do
    // here.
    for (const char* text : {"", "null", "[]", R"({"common":)", R"({"common":5})", R"({"version":"1"})",
             R"({"version":1e30})", R"({"version":4294967296})", R"({"common":{"purchases":{}}})",
             R"({"cloud_save_data":{"last_sync_time":"soon"}})"})
        EXPECT_THROW(serializer::deserialize(text), std::exception) << text;
}

TEST_F(save_document, values_that_json_cannot_hold_leave_the_save_readable)
{
    // JSON has no literal for NaN or infinity, and "\xff" is not valid UTF-8. The doubles must
    // come back as the finite 1e307, while for the string it is enough that the save can still be
    // written and read.
    world().spent_dark_energy = std::numeric_limits<double>::quiet_NaN();
    world().pending_offline_energy = std::numeric_limits<double>::infinity();
    common().total_ad_revenue = std::numeric_limits<float>::infinity();
    m_host.data->ads_save_data.last_time_watched_creative = "\xff";

    const auto copy = serializer::deserialize(serializer::serialize(*m_host.data));
    EXPECT_EQ(copy->worlds.worlds.at(0).spent_dark_energy, 1e307);
    EXPECT_EQ(copy->worlds.worlds.at(0).pending_offline_energy, 1e307);
    EXPECT_EQ(copy->common.total_ad_revenue, std::numeric_limits<float>::max());
}

TEST_F(save_document, universe_records_are_made_on_demand_and_never_move)
{
    // The address is kept while further records are made. Code that holds a reference to a
    // universe relies on it staying valid, which a container that moves its elements on growth
    // would break.
    const auto* first = &world();
    common().world_index = 2;
    const auto* third = &world();
    auto& worlds = m_host.data->worlds;

    EXPECT_EQ(&worlds.get(2), third);
    EXPECT_EQ(&worlds.get(0), first);
    // An index of 150 leads to the single event record and adds nothing to the list, whose size
    // stays at 3 for the indexes 0 to 2.
    EXPECT_EQ(&worlds.get(150), &worlds.current_event);
    EXPECT_THROW(worlds.get(-1), std::out_of_range);
    EXPECT_EQ(worlds.worlds.size(), 3u);
    EXPECT_EQ(m_host.save_count, 1);
    EXPECT_THAT(m_log, Contains("WORLD idx:2 CREATED!").Times(1));
}

TEST_F(save_document, a_universe_that_does_not_exist_gives_way_to_the_first)
{
    // Puts an index into the save as if it had been loaded, runs initialize and returns the index
    // that is left.
    const auto loaded = [&](int stored) {
        common().world_index = stored;
        m_host.data->initialize();
        return common().world_index;
    };
    EXPECT_EQ(loaded(2), 2);
    for (const int stored : {-1, 3, 99, 100})
        EXPECT_EQ(loaded(stored), 0) << stored;
    // Index 100 became 0 in the loop above and is kept now, so the switch for game events decides
    // whether an event universe counts as existing.
    tunables().use_game_events = true;
    EXPECT_EQ(loaded(100), 100);
}

TEST_F(save_document, saving_obeys_the_switch_and_reports_a_refused_write)
{
    // A host of its own is needed because the permission to save and the report of a failed write
    // are virtual functions of the host.
    struct storing_host : headless_host {
        bool is_saving_allowed() const override { return allowed; }
        void on_write_failed() override { ++failures; }
        bool allowed = true;
        int failures = 0;
    } host;
    const auto stored = [] { return engine::preferences::get(save_data::key_name); };

    host.data->common.crystals = 7;
    host.data->save();
    host.allowed = false;
    host.data->common.crystals = 8;
    host.data->save();
    // The stored text still has 7 crystals, not 8: a save made while saving is not allowed leaves
    // the earlier one in place.
    EXPECT_EQ(serializer::deserialize(stored())->common.crystals, 7);

    // The second key gets a copy first, so that delete_local has something to remove under both
    // keys.
    engine::preferences::set(save_data::last_loaded_key_name, stored());
    save_data::delete_local();
    EXPECT_EQ(stored() + engine::preferences::get(save_data::last_loaded_key_name), "");
    // A save that was skipped because of the switch does not count as a failed write.
    EXPECT_EQ(host.failures, 0);

    host.allowed = true;
    engine::preferences::refuse_writes(true);
    host.data->save();
    EXPECT_EQ(host.failures, 1);
}

TEST_F(save_document, the_ad_history_keeps_the_latest_forty)
{
    // The 41st entry pushes out the oldest, so the list then runs from time 2 to time 41.
    for (int time = 1; time <= 41; ++time)
        common().add_watched_ad(time);
    EXPECT_EQ(common().watched_ads.size(), 40u);
    EXPECT_EQ(common().watched_ads.front().time, 2);
}

// A list of `count` copies of the JSON text, such as "{}".
std::string repeated(std::string_view item, std::size_t count)
{
    std::string list = "[";
    // The comma goes in front of an item except the first, so the list has no trailing comma and a
    // count of 0 gives "[]".
    for (std::size_t at = 0; at < count; ++at)
        list.append(at == 0 ? "" : ",").append(item);
    return list + "]";
}

TEST_F(save_document, a_document_too_deep_or_too_long_is_refused_before_anything_reads_it)
{
    const auto deep = std::string(100000, '[') + std::string(100000, ']');
    const auto padding = std::string(engine::outside_json::max_size, ' ');
    // The nesting stands where a number is expected, where a list is expected, and behind a string
    // full of brackets, which must not be mistaken for structure. The last text is valid JSON that
    // is too long merely because of its spaces.
    const std::string cases[] = {
        R"({"common":{"crystals":)" + deep + "}}",
        R"({"worlds":{"worlds":[{"disasters":)" + deep + "}]}}",
        R"({"ads_save_data":{"last_time_watched_unit":")" + deep + R"("},"event_save_data":)" + deep + "}",
        R"({"common":{"crystals":1})" + padding + "}",
    };
    for (const auto& text : cases)
        EXPECT_THROW(serializer::deserialize(text), std::invalid_argument) << text.substr(0, 60);
}

TEST_F(save_document, lists_that_grow_with_play_keep_their_latest_entries_far_below_what_the_game_reads)
{
    // Of the prices 1 to 150 the last hundred stay, so the first one left is 51.
    for (int price = 1; price <= 150; ++price)
        common().add_purchase(static_cast<float>(price));
    EXPECT_EQ(common().purchases.size(), common_save_data::purchases_max_count);
    EXPECT_EQ(common().purchases.front(), 51.0F);

    // Longer lists, as earlier versions wrote them: each "1" would come back as "1.0", and the ids fill the text.
    struct stored_list {
        const char* key;
        std::string entry;
        std::size_t count;
        std::size_t kept;
    };
    const std::string id(40, 'a');
    // In the first row an entry and its comma take 2 bytes, so max_size / 3 of them fill two
    // thirds of the limit and can be read. Written back untrimmed as "1.0" they would take 4
    // bytes, or four thirds of the limit, and the game could not read its own save again.
    for (const auto& row :
        {stored_list{"purchases", "1", engine::outside_json::max_size / 3, 100},
            {"purchases", "19.989999771118164", 13'613, 100}, {"delivered_transactions", '"' + id + '"', 5000, 1000}}) {
        SCOPED_TRACE(std::string(row.key) + " " + std::to_string(row.count));
        const auto data = serializer::deserialize(
            R"({"common":{")" + std::string(row.key) + R"(":)" + repeated(row.entry, row.count) + "}}");
        // A row fills one of the two lists and leaves the other empty, so the sum is the length of
        // the list under test.
        EXPECT_EQ(data->common.purchases.size() + data->common.delivered_transactions.size(), row.kept);
        EXPECT_LT(serializer::serialize(*data).size(), engine::outside_json::max_size / 2);
    }
}

TEST_F(save_document, a_float_is_written_as_the_shortest_decimal_that_reads_back_as_it)
{
    struct written {
        float value;
        const char* text;
    };
    for (const auto& row : {written{19.99F, "19.99"}, {4.99F, "4.99"}, {0.1F, "0.1"}, {1e-5F, "1e-05"},
             {16777216.0F, "16777216.0"}, {std::numeric_limits<float>::max(), "3.4028235e+38"},
             {std::numeric_limits<float>::infinity(), "3.4028235e+38"},
             // Its shortest decimal, 7.038531e-26, read as a double, rounds to the next float.
             {7.03853069e-26F, "7.038530691851209e-26"}}) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(fields_json::write(row.value).dump(), row.text);
        float back = 0;
        fields_json::from_text(row.text, back);
        // The comparison is exact, with no tolerance. Infinity is the exception, since it is
        // written as the largest float and comes back as that.
        EXPECT_EQ(back, std::isinf(row.value) ? std::numeric_limits<float>::max() : row.value);
    }
    // What earlier versions stored reads as the same price.
    const auto stored = serializer::deserialize(R"({"common":{"purchases":[19.989999771118164,4.989999771118164]}})");
    // The long decimals are the floats 19.99 and 4.99 printed as doubles. Narrowed to float they
    // give the same values, and the next save writes them in the short form.
    EXPECT_THAT(stored->common.purchases, ElementsAre(19.99F, 4.99F));
    EXPECT_THAT(serializer::serialize(*stored), HasSubstr(R"("purchases":[19.99,4.99])"));
}

TEST_F(save_document, records_the_game_never_holds_are_dropped_and_negative_balances_and_levels_read_as_zero)
{
    const auto many = repeated("{}", 5000);
    const auto disasters = R"({"disasters":)" + many + "}";
    // In the format string doubled braces stand for literal ones. Argument {1} is the first 300
    // characters after the bracket, which is 100 times "{}," with the last comma, so the ad with
    // time 7 is entry 101. Argument {3} is the long list without its brackets, which adds 5000
    // more universes to the two before it.
    const auto data = serializer::deserialize(fmt::format(
        R"({{"common":{{"crystals":-100,"power_crystals":-9223372036854775808,"reality_crystals":-1,)"
        R"("free_rewards":{0},"events_progresses":{0},"watched_ads":[{1}{{"time":7}}]}},)"
        R"("worlds":{{"current_event":{2},"worlds":[{2},{{"disasters":[{{"level":-5}},{{"level":-2147483648}}]}},{3}]}},)"
        R"("event_save_data":{{"tasks":{0},"task_rewards":{0}}}}})",
        many, std::string(many.substr(1, 300)), disasters, many.substr(1, many.size() - 2)));

    const auto& common = data->common;
    EXPECT_EQ(std::tuple(common.crystals, common.power_crystals, common.reality_crystals), std::tuple(0, 0, 0));
    EXPECT_EQ(common.free_rewards.size(), 3u);
    EXPECT_EQ(common.watched_ads.size(), 40u);
    // The last entry survives the cut from 101 ads to 40, so the surplus is taken from the front.
    EXPECT_EQ(common.watched_ads.back().time, 7);
    EXPECT_EQ(common.events_progresses.size(), 100u);
    EXPECT_EQ(data->event_save_data.tasks.size(), 100u);
    EXPECT_EQ(data->event_save_data.task_rewards.size(), 100u);

    const auto& worlds = data->worlds;
    EXPECT_EQ(worlds.worlds.size(), 3u);
    EXPECT_EQ(worlds.worlds.at(0).disasters.size(), 2u);
    EXPECT_EQ(worlds.current_event.disasters.size(), 2u);
    EXPECT_EQ(worlds.worlds.at(1).disasters.at(0).level, 0);
    EXPECT_EQ(worlds.worlds.at(1).disasters.at(1).level, 0);
    EXPECT_LT(serializer::serialize(*data).size(), 64 * 1024);

    // Repeated indexes keep their first place and those out of range go: [0,2,0,5,-1,2,1] becomes
    // 0, 2, 1. The order is that of the stored list and is not sorted.
    const auto once = serializer::deserialize(
        R"({"common":{"unlocked_worlds":[0,2,0,5,-1,2,1],"marketing":{"one_time_fired_event_ids":["a","b","a"]}},)"
        R"("worlds":{"worlds":[{"actived_upgrades":[2,0,2,3,-1,0],"actived_dark_upgrades":[1,1,1]}]}})");
    EXPECT_THAT(once->common.unlocked_worlds, ElementsAre(0, 2, 1));
    EXPECT_THAT(once->common.marketing.one_time_fired_event_ids, ElementsAre("a", "b"));
    EXPECT_THAT(once->worlds.worlds.at(0).actived_upgrades, ElementsAre(2, 0));
    EXPECT_THAT(once->worlds.worlds.at(0).actived_dark_upgrades, ElementsAre(1));

    // Without its table nothing tells which of a universe's records are surplus, and none is dropped.
    engine::resources::substitute("worlds/2/disasters/data.csv", std::nullopt);
    const auto kept
        = serializer::deserialize(R"({"worlds":{"worlds":[{},{},{"disasters":)" + repeated("{}", 50) + "}]}}");
    EXPECT_EQ(kept->worlds.worlds.at(2).disasters.size(), 50u);
}

TEST_F(save_document, a_null_entry_in_a_list_reads_as_its_default)
{
    // A null entry becomes a default value and is not dropped, because the place in a list can
    // carry meaning: without the first entry of worlds, the second universe would be read as the
    // first.
    const auto data
        = serializer::deserialize(R"({"common":{"unlocked_worlds":[null,2],"purchases":[null,4.5],)"
                                  R"("free_rewards":[null]},"worlds":{"worlds":[null,{"disasters":[null]}]}})");
    EXPECT_THAT(data->common.unlocked_worlds, ElementsAre(0, 2));
    EXPECT_THAT(data->common.purchases, ElementsAre(0.0F, 4.5F));
    EXPECT_EQ(data->common.free_rewards.at(0).amount, 0);
    EXPECT_EQ(data->worlds.worlds.at(0).profit_multipliers_available, 8);
    EXPECT_EQ(data->worlds.worlds.at(1).disasters.at(0).boost_multiplier, 1);
}

} // namespace
} // namespace velmora
