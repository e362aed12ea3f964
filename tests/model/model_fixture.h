/*
 * Gives the model tests a game without screens: a runtime, a host whose clock a test can set, and
 * hooks that write down what they are told. The fixture replaces the tables of each universe,
 * enters universe 0 and clears the counters, so a test starts from known numbers. Tests change the
 * live document or call the model, move time on with tick() or tick_after(), and read the effects
 * from the document, the host and the two lists of m_around.
 */
#pragma once

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/runtime.h"
#include "model/headless_host.h"
#include "model/live.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

using buy_mode = world_save_data::upgrade_type_t;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

inline constexpr std::int64_t hour = 3600;
inline constexpr std::int64_t day = 24 * hour;

// Stands in for the screens, the shop and reporting, and writes down what the model asks of them.
struct model_surroundings : screen_hooks, shop_hooks, report_hooks {
    model_surroundings()
    {
        screen_hooks::install();
        shop_hooks::install();
        report_hooks::install();
    }

    // popup_is_open answers four of these five questions, so a test that opens a popup also puts
    // offline earnings in progress and blocks both renewals.
    bool is_main_screen_only() const override { return !popup_is_open; }
    bool is_processing_offline_earnings() const override { return popup_is_open; }
    bool is_watching_ad() const override { return ad_is_playing; }
    bool is_free_reward_renewal_blocked() const override { return popup_is_open; }
    bool is_special_offer_renewal_blocked() const override { return popup_is_open; }

    void show_level_toast(const std::string& message) override { shown.push_back(message); }
    void show_crystal_reward(int mind, int power, bool) override
    {
        shown.push_back(fmt::format("reward {} {}", mind, power));
    }
    void show_game_over() override { shown.emplace_back("game over"); }
    engine::routine show_offline_earnings() override { return show("offline earnings"); }
    engine::routine show_equivalent(std::string message, engine::sprite) override { return show(message); }
    engine::routine wait_for_connection() override { return show("no connection"); }

    // Events, achievements and one-time events all go in as bare names, so equal entries do not
    // show which hook each came through.
    void log_event(const std::string& name) override { reported.push_back(name); }
    void on_achievement(const std::string& name) override { reported.push_back(name); }
    void try_fire_one_time_event(int, const std::string& key) override { reported.push_back(key); }
    void on_max_number_reached(int world) override { reported.push_back(fmt::format("maximum {}", world)); }
    void on_world_finished(int world) override { reported.push_back(fmt::format("finished {}", world)); }
    void on_reset(int world, int earlier, bool) override
    {
        reported.push_back(fmt::format("reset {} {}", world, earlier));
    }
    void world_0_all_items_unlocked() override { reported.emplace_back("all items"); }

    // Takes the text by value so that a copy lives in the coroutine's own frame and does not
    // depend on the caller's string. The routine then ends at once, so a model that waits for such
    // a screen is not held up.
    engine::routine show(std::string what)
    {
        shown.push_back(what);
        co_return;
    }

    bool popup_is_open = false;
    bool ad_is_playing = false;
    std::vector<std::string> shown;
    std::vector<std::string> reported;
};

// A host whose clock can be kept resynchronising.
struct test_host : headless_host {
    engine::routine resynchronize() override
    {
        co_await engine::wait_while([this] { return clock_is_stalled; });
    }
    void push_pending_crystals(std::int64_t amount) override { pending_crystals += amount; }

    bool clock_is_stalled = false;
    std::int64_t pending_crystals = 0;
};

// A new game in a universe of two disasters, small enough to work out by hand.
class model_fixture : public testing::Test {
protected:
    model_fixture()
    {
        engine::log::set_sink([this](engine::log::level, std::string_view line) { m_log.emplace_back(line); });
        // The tables of all universes are in place before the first entry, so a test can move to
        // another universe without preparing it.
        for (int index = 0; index < common_save_data::world_count; ++index)
            write_universe(index);
        enter(0);
    }

    // A problem in the engine's log fails a test even when its own checks pass.
    void TearDown() override { EXPECT_THAT(engine::log::problems(), IsEmpty()); }

    static void write_table(const std::string& table, const std::string& text, int world_index = 0)
    {
        engine::resources::substitute(fmt::format("worlds/{}/{}.csv", world_index, table), text);
    }

    static void write_universe(int index)
    {
        const std::string villain = "name,name_localization_id,disaster_id,price,sprite";
        // In the level tables a plain number multiplies power and a trailing s means speed, so
        // 2.5s is announced as speed x2.5. 1_7 makes disaster 1 seven times stronger, while 10mc
        // and 7pc pay crystals and power crystals. Two rows may share a level, as 2 does in the
        // shared table, and both are paid.
        const std::pair<std::string, std::string> tables[] = {
            {"disasters/data",
                "name_localization_id,sprite,cost,coefficient,duration,productivity\n"
                "DN_0,first,4,2,2,1\nDN_1,unknown,100,1.5,10,20\n"},
            {"levels/0", "level,multiplier\n5,2\n10,4s\n20,1_7\n30,2.5s\n"},
            {"levels/1", "level,multiplier\n5,3\n10,2\n"},
            {"levels/all", "level,reward\n2,10mc\n2,2\n4,7pc\n8,5s\n"},
            {"villains/regular", villain + "\nAda,VN_0,0,1000,x\nBo,VN_1,1,2000,x\n"},
            {"villains/discount", villain + "\nCy,V2N_0,0,3000,x\n"},
            {"villains/dark_energy",
                villain
                    + ",type\nDi,V3N_0,1,50,x,10p_cheaper\nEd,V3N_ALL,0,500,x,activate_all\nFay,V3N_X,0,1,x,other\n"},
            {"equivalents/data",
                "name,sprite,mantissa,exponent\na pebble,x,1,6\na rock,x,2,6\na hill,x,1,9\na moon,x,1,12\n"},
            {"energy_upgrades", "name,profit,price\n0,3,1000\nALL,2,1.5 million\nDE,1,2 Decillion\n"},
            {"dark_energy_upgrades", "name,profit,price\n0,plus2,10\n1,5,100\nDE,2,1000\n"},
        };
        for (const auto& [table, text] : tables)
            write_table(table, text, index);
        // Of the sprites named in the disaster table, first is the second entry of this list and
        // unknown is not in it.
        engine::resources::substitute(
            fmt::format("worlds/world_{}.json", index), R"({"disaster_sprites": ["icons/other", "icons/first"]})");
    }

    void enter(int world_index)
    {
        m_host.enter_world(world_index);
        // Saves and reports made by the entry itself are dropped, so a test counts only its own.
        // The shown list is kept, and messages from several universes add up in it.
        m_host.save_count = 0;
        m_around.reported.clear();
    }

    logic& model() const { return *m_host.model; }
    static config& tunables() { return context::current().m_config; }
    static common_save_data& common() { return live::common(); }
    static world_save_data& world() { return live::world(); }
    static world_save_data::disaster_desc& disaster(int index) { return live::disaster(index); }

    void tick(float seconds = 0) const { model().core_tick(seconds); }
    // Moves the clock but passes no frame time, so whatever changes comes from the clock alone.
    void tick_after(double seconds)
    {
        m_host.time += seconds;
        tick();
    }

    void set_levels(int first, int second) const
    {
        disaster(0).level = first;
        disaster(1).level = second;
        disaster(1).active = second > 0;
        // The levels above are written straight into the document, so the values derived from them
        // must be worked out again here. The highest level reached is not touched, which leaves
        // the milestones below these levels unrecorded.
        model().update_production_and_cost();
    }

    static void hire_manager(int index) { disaster(index).has_manager = disaster(index).in_progress = true; }

    // Declared first and so destroyed last, because the log sink writes into it for as long as the
    // other members live.
    std::vector<std::string> m_log;
    engine::runtime m_runtime;
    test_host m_host;
    model_surroundings m_around;
};

// The file names of the sample saves in `tests/saves`, in order, for the tests that play each of them.
inline std::vector<std::string> sample_saves()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(VELMORA_SOURCE_DIR "/tests/saves"))
        names.push_back(entry.path().filename().string());
    // A directory is read in no particular order; sorting keeps the order of the cases stable.
    std::ranges::sort(names);
    return names;
}

// Names a case after its sample save.
inline std::string sample_save_name(const testing::TestParamInfo<std::string>& info)
{
    // GoogleTest wants case names that are unique and made of letters, digits and underscores, so
    // the same holds for a save's file name without its extension.
    return std::filesystem::path(info.param).stem().string();
}

} // namespace velmora
