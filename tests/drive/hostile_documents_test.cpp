/*
 * Feeds the game bad saves, remote values and cloud copies from a seeded generator, then lets
 * random play run and checks that the state is still sound. The first two tests launch anew in
 * each run, on a profile folder of that run's own; the third stays in one signed-in session and
 * overwrites the stored cloud document. The kind of input follows from the run number and only its
 * details are drawn, so the default of six runs covers each kind at least twice.
 */
#include "app/application.h"
#include "app/cloud_backend.h"
#include "drive/sturdy_game.h"
#include "engine/damaged_copies.h"
#include "engine/outside_json.h"
#include "model/config.h"
#include "online/cloud_save_service_interface.h"
#include "support/remote_amounts.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <fmt/core.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>

// Documents that a hostile player, a broken cloud or a broken server could hand the game, drawn from a seed: each
// reader refuses what it cannot hold, and the game plays on. VELMORA_HOSTILE_RUNS makes each test longer.

namespace velmora {
namespace {

using nlohmann::ordered_json;
namespace outside_json = engine::outside_json;

constexpr auto const& amount_keys = remote_amount_keys;

class hostile_documents : public sturdy_game {
protected:
    std::uint32_t const runs = from_environment("VELMORA_HOSTILE_RUNS", 6);
    // The fixture is built afresh for each test, so each starts from the same seed whatever ran
    // before. One draw more or less changes all later input of that test.
    std::mt19937 random{from_environment("VELMORA_HOSTILE_SEED", 1)};

    // Both ends are included.
    int draw(int low, int high) { return std::uniform_int_distribution(low, high)(random); }

    // Nested deeper than any real document, to a depth that would overflow the stack of a recursive reader or not.
    std::string nested()
    {
        auto const depth = draw(outside_json::max_depth + 1, 200000);
        return std::string(depth, '[') + std::string(depth, ']');
    }

    // Blanks are legal between JSON tokens and inside strings, so the text stays well formed and
    // its length is the only ground for refusal.
    std::string padding() { return std::string(outside_json::max_size + draw(1, 100000), ' '); }

    static ordered_json prepared(char const* name)
    {
        return ordered_json::parse(read_text_file(VELMORA_SOURCE_DIR "/tests/saves/" + std::string(name) + ".json"));
    }

    // A save with a value somewhere replaced by a deep one, or padded past the largest text that is read.
    std::string refused_save()
    {
        // dump() without an indent writes no blank after a colon, which lets the members below be
        // found as plain text. Their opening quote keeps "crystals" from matching inside
        // "power_crystals".
        auto text = prepared("mid_1").dump();
        static constexpr std::array<char const*, 4> members{
            R"("crystals":)", R"("energy":)", R"("disasters":)", R"("system":)"};
        if (draw(0, 3) == 0)
            return text.insert(text.size() - 1, padding());
        auto const member = std::string(members.at(draw(0, 3)));
        auto const at = text.find(member) + member.size();
        // The old value moves to a new member: "energy":5 becomes "energy":[[...]],"was":5. The
        // text is still well-formed JSON, so only its depth can get it refused.
        return text.insert(at, nested() + ",\"was\":");
    }

    // A save that can be played once it is cut to what the game holds.
    std::string surplus_save()
    {
        auto save = prepared("mid_1");
        auto& common = save["common"];
        common["crystals"] = -draw(1, 1000);
        common["power_crystals"] = std::numeric_limits<std::int64_t>::min();
        common["unlocked_worlds"] = ordered_json::array({0, nullptr});
        auto& world = save["worlds"]["worlds"][0];
        world["disasters"][1]["level"] = -draw(1, 1 << 30);
        world["upgrade_type"] = 4;
        // Just above one, from 1 + 2^-10 (about 1.00098) down to 1 + 2^-40, which a double still
        // tells apart from 1.
        world["disasters"][0]["coefficient"] = 1 + std::ldexp(1.0, -draw(10, 40));
        // From 1024 up to 2^1000, about 1e301: enormous but finite, as the check of the sound
        // state demands of energy.
        world["energy"] = std::ldexp(1.0, draw(10, 1000));
        for (int count = draw(1, 20000); count > 0; --count)
            world["disasters"].push_back(ordered_json::object());
        // Every seventh surplus world is null and the others are empty objects.
        for (int count = draw(1, 5000); count > 0; --count)
            save["worlds"]["worlds"].push_back(count % 7 ? ordered_json::object() : ordered_json());
        return save.dump();
    }

    void expect_kept_aside(std::string const& text, std::string const& run)
    {
        auto const copies = engine::damaged_copies::list(engine::preferences::folder());
        ASSERT_EQ(copies.size(), 1u) << run;
        EXPECT_EQ(read_text_file(copies.front()), text) << run;
        // expect_sound_state wants a folder without damaged copies, so the expected one has to go
        // before it is called.
        std::filesystem::remove(copies.front());
    }
};

TEST_F(hostile_documents, a_save_too_deep_or_too_long_is_kept_aside_and_one_with_surplus_records_plays)
{
    for (std::uint32_t run = 0; run < runs; ++run) {
        bool const is_refused = run % 2 == 0;
        auto const text = is_refused ? refused_save() : surplus_save();
        auto const name
            = fmt::format("run {}: a {} save of {} bytes", run, is_refused ? "refused" : "surplus", text.size());
        std::cerr << name << '\n';
        options.game.engine.profile = fmt::format("{}/save_{}", folder.path(), run);
        set_save(text);
        start_patiently();
        // A refused save has to survive byte for byte in a file. A surplus one is loaded and
        // stored again, cut down: 20000 surplus disasters and 5000 surplus worlds take at least
        // three bytes each, or 75000 bytes, which is over the 65536 allowed here.
        if (is_refused)
            expect_kept_aside(text, name);
        else
            EXPECT_LT(engine::preferences::get(save_data::key_name).size(), 64 * 1024) << name;
        player().monkey(100);
        expect_sound_state(name);
    }
}

TEST_F(hostile_documents, a_remote_file_too_deep_or_too_long_fails_the_fetch_and_hostile_amounts_cost_nothing)
{
    for (std::uint32_t run = 0; run < runs; ++run) {
        options.game.engine.profile = fmt::format("{}/remote_{}", folder.path(), run);
        std::filesystem::create_directories(options.game.engine.profile + "/services");
        std::ofstream file(options.game.engine.profile + "/services/remote_config.json");
        auto const name = fmt::format("run {}", run);
        if (run % 2 == 0) {
            // A good value comes before the bad member, so the check after the launch can tell
            // whether anything was taken from a file that is refused as a whole.
            file << R"({"speed_boost_h": 2, "zz": )" << (draw(0, 1) ? nested() : '"' + padding() + '"') << '}';
            // The text has to be out of the stream's buffer before the game starts and reads it.
            file.close();
            // The run before this one may have left its extremes here.
            options.game.remote_values.clear();
        } else {
            // Served as remote values, each drawn from the extremes.
            static constexpr std::array<std::int64_t, 4> extremes{std::numeric_limits<std::int64_t>::min(), -1,
                std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int64_t>::max()};
            for (auto const* key : amount_keys)
                options.game.remote_values[key] = std::to_string(extremes.at(draw(0, 3)));
        }
        set_prepared_save("mid_1");
        start_patiently();
        // The file said 2; reading 4 shows that none of it was applied.
        if (run % 2 == 0)
            EXPECT_EQ(tunables().speed_boost_h, 4) << name;
        // add_defaults writes the amounts that the game now holds into a map by name, so they can
        // be checked in a loop over the same keys that were served.
        services::remote_values taken;
        auto copy = tunables();
        copy.add_defaults(taken);
        for (auto const* key : amount_keys)
            EXPECT_GE(std::get<std::int64_t>(taken.at(key)), 0) << name << ": " << key;
        player().monkey(150);
        EXPECT_GE(data().common.free_reward_amount, 0) << name;
        expect_sound_state(name);
    }
}

TEST_F(hostile_documents, a_cloud_copy_too_deep_or_too_long_is_marked_damaged)
{
    start_patiently();
    local().sign_in().start("client");
    play("await account_chooser\ntap account_chooser/account_row[0]");
    auto const signed_in = cloud_backend::sign_in_with_google_async(local().sign_in().poll().token);
    // The && keeps value() from being asked for before the result is ready. The sign-in has to end
    // first, because the path of the document below holds the user's id.
    ASSERT_TRUE(step_until([&] { return signed_in.ready(); }) && signed_in.value());
    auto& cloud = *application::instance().m_cloud_save_service_interface;
    auto const uploaded = cloud.upload_save_data(application::instance().data, true);
    ASSERT_TRUE(step_until([&] { return uploaded.ready(); }) && uploaded.value().ok());
    services::document_path const path{"users", cloud_backend::get_user_id()};
    // A real upload supplies the sound document, and each run spoils a fresh copy of it in one
    // way.
    auto const sound = ordered_json::parse(local().documents().peek(path).value());

    for (std::uint32_t run = 0; run < runs; ++run) {
        auto document = sound;
        auto const deep_save = R"({"common":{"crystals":)" + nested() + "}}";
        switch (run % 3) {
        case 0:
            // The save travels as a string inside the document, so the outer JSON stays shallow
            // and the depth is met only when the inner text is read.
            document["data"] = deep_save;
            break;
        case 1:
            document["data"] = document["data"].get<std::string>() + padding();
            break;
        default:
            // Twenty nested arrays where the name belongs, shallow enough for this test to parse
            // and dump.
            document["meta_data"]["player_name"] = ordered_json::parse(std::string(20, '[') + std::string(20, ']'));
        }
        auto text = document.dump();
        // Inserted into the finished text, since dump() is recursive and could itself run out of
        // stack on a value this deep.
        if (run % 3 == 2)
            text.insert(text.size() - 1, ",\"extra\":" + nested());
        local().documents().put(path, text);
        auto const downloaded = cloud.download_save_data();
        ASSERT_TRUE(step_until([&] { return downloaded.ready(); }));
        // The download counts as a success and delivers a copy; the damage is told by a flag on
        // that copy, not by an error.
        ASSERT_TRUE(downloaded.value().ok() && downloaded.value().value()) << "run " << run;
        EXPECT_TRUE(downloaded.value().value()->damaged) << "run " << run;
        EXPECT_THROW(application::load_and_update_save_data_from_json_string(deep_save), std::invalid_argument);
    }
    player().monkey(50);
    expect_sound_state("the cloud copies");
}

} // namespace
} // namespace velmora
