/*
 * Takes saves through closing, damage, migration, failed writes and universe switches, and checks
 * that progress survives and the player is told. Most tests place a document with set_save, start
 * the game, change or damage something, restart, and read data() from the new launch. Damaged
 * texts are expected in files beside the preferences, while the game goes on with the last good
 * document if there is one. The message shown tells the cases apart: SAVE_RESTORED when such a
 * document was found, SAVE_UNREADABLE when not. refuse_writes and held_database make the storage
 * fail on demand.
 */
#include "app/application.h"
#include "app/loading_screen.h"
#include "app/network_time.h"
#include "common/localization.h"
#include "engine/damaged_copies.h"
#include "engine/outside_json.h"
#include "engine/preferences.h"
#include "model/save/save_data.h"
#include "shop/purchaser.h"
#include "shop/store_products.h"
#include "support/game_test.h"
#include "support/held_database.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace velmora {
namespace {

namespace preferences = engine::preferences;
using testing::ElementsAre;
using testing::HasSubstr;

class save_life_cycle : public game_test {
protected:
    // Launches without entering the game, so that the values are in the preferences before
    // reach_game goes on to load the save. The flush makes sure that they are written.
    void launch_with(std::map<std::string, std::string> const& stored)
    {
        launch();
        for (auto const& [key, value] : stored)
            preferences::set(key, value);
        ASSERT_TRUE(preferences::flush());
    }

    // Closes the message too. A later check that the popup is not visible therefore proves that it
    // was not shown a second time.
    void expect_message_once(std::string const& text_key)
    {
        play("await common_congrats\nwait 1");
        EXPECT_THAT(play("text common_congrats"), HasSubstr(localization::localize(text_key)));
        play("tap common_congrats\nwait 3\nexpect visible common_congrats = false");
    }

    // The texts kept beside the preferences, oldest first.
    static std::vector<std::string> kept_copies()
    {
        std::vector<std::string> texts;
        for (auto const& path : engine::damaged_copies::list(preferences::folder())) {
            std::ifstream file(path, std::ios::binary);
            // The list gives the newest file first, so inserting at the front turns the order
            // round. Files are read as binary because tests compare them byte for byte.
            texts.emplace(texts.begin(), std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }
        return texts;
    }

    void finish_switch()
    {
        // A switch only begins when it is asked for. Without waiting for the loading screen,
        // reach_game could be satisfied by the universe that is about to be left.
        ASSERT_TRUE(step_until([] { return static_cast<bool>(loading_screen::instance); }));
        reach_game();
    }
};

TEST_F(save_life_cycle, closing_saves_and_the_next_launch_credits_the_time_between)
{
    set_save(R"({"common":{"tutorial":false}})");
    start();
    play("wait 1");
    auto& first = data().worlds.current().disasters.at(0);
    first.active = first.has_manager = first.in_progress = true;
    first.level = 10;
    play("wait 1");
    // Both figures are copied before the restart, because the reference above points into data
    // that the next launch replaces.
    auto const per_second = first.production_in_sec;
    auto const before = data().worlds.current().lifetime_atoms;
    // Production is the divisor below, so it must not be zero.
    ASSERT_GT(per_second, 0);

    restart(3600);
    play("wait 1");
    // Dividing the gain by the production per second gives the seconds credited: 3600, with 5 to
    // spare for the time played around the restart.
    EXPECT_NEAR((data().worlds.current().lifetime_atoms - before) / per_second, 3600, 5);
}

TEST_F(save_life_cycle, legacy_records_are_merged_and_their_keys_deleted)
{
    // There is no record for universe 1, which must come out untouched between the two that have
    // one.
    std::map<std::string, std::string> const legacy{
        {"system_data_json", R"({"policy_accepted":true})"},
        {"common_data_json", R"({"crystals":12,"unlocked_worlds":[2]})"},
        {"world_data_json_0", R"({"num_time_travels":3})"},
        {"world_data_json_2", R"({"num_time_travels":5})"},
    };
    launch_with(legacy);
    reach_game();
    EXPECT_EQ(times_logged("num_to_add:2"), 1);

    // The values are read after a further launch, when the old keys are gone and only the merged
    // document can supply them.
    restart();
    EXPECT_EQ(data().common.crystals, 12);
    // Universe 0 is missing from the old list and is added behind the 2.
    EXPECT_THAT(data().common.unlocked_worlds, ElementsAre(2, 0));
    EXPECT_EQ(data().worlds.get(0).num_time_travels, 3);
    EXPECT_EQ(data().worlds.get(1).num_time_travels, 0);
    EXPECT_EQ(data().worlds.get(2).num_time_travels, 5);
    for (auto const& [key, text] : legacy)
        EXPECT_FALSE(preferences::has(key)) << key;
}

TEST_F(save_life_cycle, migration_that_cannot_be_written_loses_nothing)
{
    launch_with({{"common_data_json", R"({"crystals":12})"}});
    // The merged document cannot be stored, so the 12 crystals can survive the restart only if the
    // old record was not deleted.
    preferences::refuse_writes(true);
    reach_game();
    restart();
    EXPECT_EQ(data().common.crystals, 12);
}

TEST_F(save_life_cycle, damaged_legacy_record_is_kept_and_the_others_are_used)
{
    // The list of universes is a text here. That refuses the whole record, so its 12 crystals are
    // not taken over either, while the record of universe 0 is still read.
    std::string const damaged = R"({"crystals":12,"unlocked_worlds":"all"})";
    launch_with({{"common_data_json", damaged}, {"world_data_json_0", R"({"num_time_travels":3})"}});
    reach_game();
    EXPECT_THAT(kept_copies(), ElementsAre(damaged));
    EXPECT_EQ(data().common.crystals, 0);
    EXPECT_EQ(data().worlds.get(0).num_time_travels, 3);
}

TEST_F(save_life_cycle, damaged_document_is_kept_and_the_last_one_that_loaded_is_used)
{
    set_save(R"({"common":{"crystals":12,"tutorial":false}})");
    start();

    // A text cut off in the middle, valid JSON that is no object, and an object whose common part
    // has the wrong type.
    std::vector<std::string> const damaged{R"({"common":{"crys)", "null", R"({"common":[]})"};
    for (auto const& text : damaged) {
        set_save(text);
        restart();
        EXPECT_EQ(data().common.crystals, 12) << text;
        expect_message_once("SAVE_RESTORED");
    }

    // A launch with nothing new to report shows no message, and each damaged text has been kept
    // once, in the order of the launches.
    restart();
    play("wait 2\nexpect visible common_congrats = false");
    EXPECT_EQ(kept_copies(), damaged);
    EXPECT_FALSE(preferences::has(std::string(save_data::key_name) + "_damaged")) << "no launch reads them again";
}

TEST_F(save_life_cycle, a_damaged_document_is_restored_from_the_last_one_written)
{
    // The store's deliveries are saved at the next frame.
    auto const buy_the_largest_pack = [this] {
        // Calls the purchaser as a finished purchase would, then lets a few frames pass so that
        // the delivery is saved before anything else happens.
        purchaser::instance().on_purchase_completed({store_products::id_of("xxlarge_crystals_amount"), "local-1300"});
        play("wait 0.1");
    };
    struct session {
        char const* name;
        std::function<void()> play_it;
        std::int64_t crystals;
        std::size_t purchases;
    };
    // Each row ends with a different last write. Closing after a purchase leaves 12 + 1300 = 1312
    // crystals. Losing the focus saves the 2 that were left without a call to save. In the last
    // row the balance of 0 never reaches the storage, so the 1312 from the purchase come back.
    std::vector<session> const sessions{
        {"the 1,300 pack bought, the game closed", buy_the_largest_pack, 1312, 1},
        {"crystals spent, the focus lost",
            [this] {
                data().common.crystals = 2;
                play("away 1");
            },
            2, 0},
        {"the 1,300 pack bought, later writes refused",
            [&] {
                buy_the_largest_pack();
                preferences::refuse_writes(true);
                data().common.crystals = 0;
                application::instance().save();
            },
            1312, 1},
    };
    for (auto const& row : sessions) {
        SCOPED_TRACE(row.name);
        set_save(R"({"common":{"crystals":12,"tutorial":false}})");
        start();
        row.play_it();
        // Replaces the document that the session has written, so the restart has to find an
        // earlier copy of it.
        set_save(R"({"common":{"crys)");
        restart();
        EXPECT_EQ(data().common.crystals, row.crystals);
        EXPECT_EQ(data().common.purchases.size(), row.purchases);
        expect_message_once("SAVE_RESTORED");
        quit();
    }
}

TEST_F(save_life_cycle, a_document_too_deep_or_too_long_is_kept_aside_like_a_damaged_one)
{
    set_save(R"({"common":{"crystals":12,"tutorial":false}})");
    start();

    // The brackets are balanced, so only their depth of 85,000 and their place in the document are
    // at fault.
    auto const deep = std::string(85000, '[') + std::string(85000, ']');
    std::vector<std::string> const refused{R"({"common":{"crystals":)" + deep + "}}",
        R"({"common":{"crystals":5})" + std::string(engine::outside_json::max_size, ' ') + "}"};
    for (auto const& text : refused) {
        set_save(text);
        restart();
        EXPECT_EQ(data().common.crystals, 12) << text.size();
        expect_message_once("SAVE_RESTORED");
        EXPECT_EQ(kept_copies().back(), text);
    }
}

TEST_F(save_life_cycle, deleted_document_is_not_brought_back_by_a_later_damage)
{
    set_save(R"({"common":{"crystals":12}})");
    start();
    // With saving still allowed, the save call below would write the deleted progress back.
    application::instance().saving_allowed = false;
    save_data::delete_local();
    application::instance().save();
    EXPECT_EQ(preferences::get(save_data::key_name), "");

    // Now no good document is left to fall back on, so the game starts from nothing and says
    // SAVE_UNREADABLE instead of SAVE_RESTORED.
    set_save("{");
    restart();
    EXPECT_EQ(data().common.crystals, 0);
    EXPECT_THAT(data().common.unlocked_worlds, ElementsAre(0));
    expect_message_once("SAVE_UNREADABLE");
}

TEST_F(save_life_cycle, failed_write_is_told_once_with_its_cause_and_made_good_by_the_next_save)
{
    struct cause {
        char const* name;
        char const* message;
    };
    for (auto const& [name, message] : {cause{"a refusing disk", "SAVE_WRITE_FAILED"},
             cause{"another program holding the file", "SAVE_FILE_IN_USE"}}) {
        SCOPED_TRACE(name);
        set_save(R"({"common":{"tutorial":false}})");
        start();
        {
            // Declared in an inner block so that the file is released at its end, before the save
            // that has to succeed.
            std::optional<held_database> holder;
            // Compares the characters through a string_view; two plain char pointers would be
            // compared by address.
            if (std::string_view(message) == "SAVE_FILE_IN_USE")
                holder.emplace(preferences::folder() + "/prefs.sqlite");
            else
                preferences::refuse_writes(true);
            data().common.crystals = 12;
            // Two failing saves in a row must lead to one message only.
            application::instance().save();
            application::instance().save();
            expect_message_once(message);
            preferences::refuse_writes(false);
        }
        // The storage works again, and this save must carry the 12 crystals that the failed ones
        // could not write.
        application::instance().save();
        restart();
        EXPECT_EQ(data().common.crystals, 12);
        quit();
    }
}

TEST_F(save_life_cycle, an_empty_preferences_file_is_kept_aside_and_told_as_a_damaged_save)
{
    auto const profile = options.game.engine.profile;
    // The file has to exist before the first launch, so its folder is made by hand. Closing it at
    // once leaves it with zero bytes, and the copy kept aside must have the same size.
    std::filesystem::create_directories(profile);
    std::ofstream(profile + "/prefs.sqlite").close();
    start();
    expect_message_once("SAVE_UNREADABLE");
    ASSERT_EQ(engine::damaged_copies::list(profile).size(), 1u);
    EXPECT_EQ(std::filesystem::file_size(engine::damaged_copies::list(profile).front()), 0u);
    restart();
    play("wait 2\nexpect visible common_congrats = false");
}

TEST_F(save_life_cycle, switch_stamps_the_universe_left_and_ignores_a_second_request)
{
    set_save(R"({"common":{"unlocked_worlds":[0,1,2],"tutorial":false}})");
    start();
    play("wait 1\nevents");
    auto const left_at = network_time::instance().now();
    // The second request comes while the first switch is under way and is dropped, so universe 1
    // is reached and the loading screen is hidden once.
    engine::start(application::instance().change_world(1));
    engine::start(application::instance().change_world(2));
    finish_switch();

    EXPECT_EQ(data().common.world_index, 1);
    EXPECT_NEAR(data().worlds.get(0).lost_focus_time, left_at, 1);
    EXPECT_EQ(times_logged("loading_screen HIDDEN"), 1);
    // A switch loads a universe but is no new session, so the count stays at 1.
    EXPECT_EQ(data().common.sessions_count, 1);
    EXPECT_THAT(player().events(), testing::Not(testing::Contains("game_loaded")));
}

TEST_F(save_life_cycle, switch_keeps_an_absence_that_is_not_yet_credited)
{
    set_save(R"({"common":{"unlocked_worlds":[0,1],"tutorial":false}})");
    start();
    play("wait 1");
    auto const left_at = network_time::instance().now();
    // The time cannot be fetched after the return, so the hour away is not credited yet when the
    // switch begins.
    local().calls().stall("backend.call_function");
    play("away 3600\nwait 1");
    engine::start(application::instance().change_world(1));
    finish_switch();
    // Exactly the moment before the absence, not the time of the switch: a fresh stamp here would
    // lose the player the hour still owed.
    EXPECT_EQ(data().worlds.get(0).lost_focus_time, left_at);
}

} // namespace
} // namespace velmora
