/*
 * Starts the game with local online services, signs in with Google and checks what uploads,
 * downloads, deletion and the change listener do to the player's cloud copy. Tests call
 * start_signed_in() before they use cloud(), then compare the places that hold state: the save in
 * memory through data(), the one in the preferences through saved_stamp(), and the cloud document
 * through stored(). Races are staged by stalling a named service call, changing something while
 * the upload hangs on it, and then restoring the call.
 */
#include "app/application.h"
#include "app/cloud_backend.h"
#include "app/network_time.h"
#include "common/string_compression.h"
#include "engine/device.h"
#include "engine/outside_json.h"
#include "engine/preferences.h"
#include "model/config.h"
#include "model/save/save_data.h"
#include "online/cloud_document_data.h"
#include "online/cloud_save_service_interface.h"
#include "support/game_test.h"

#include <nlohmann/json.hpp>

namespace velmora {

using nlohmann::ordered_json;

class cloud_save_test : public game_test {
protected:
    static application& app() { return application::instance(); }
    static cloud_save_service_interface& cloud() { return *app().m_cloud_save_service_interface; }
    // Without allow_creation a missing document is an error ("no user"); with it the upload
    // creates the document.
    static services::reply<> upload(bool allow_creation)
    {
        return cloud().upload_save_data(app().data, allow_creation);
    }
    // The id is that of the current user, so this names the right document only while the account
    // is signed in.
    static services::document_path path() { return {"users", cloud_backend::get_user_id()}; }

    // Steps the game until the future is ready and returns its value by copy, so a temporary
    // future can be passed in.
    template <typename T>
    T wait_for(engine::future<T> const& pending)
    {
        EXPECT_TRUE(step_until([&] { return pending.ready(); }));
        return pending.value();
    }

    // Gets a token by tapping the first row of the account chooser, then trades it for a cloud
    // session. Options that a test changes have to be set before this call, because it also starts
    // the game.
    void start_signed_in()
    {
        start();
        local().sign_in().start("client");
        play("await account_chooser\ntap account_chooser/account_row[0]");
        ASSERT_TRUE(wait_for(cloud_backend::sign_in_with_google_async(local().sign_in().poll().token)));
    }

    // Parsing throws on text that is not JSON, so tests that store an unreadable copy compare the
    // raw text from peek() instead.
    ordered_json stored() { return ordered_json::parse(local().documents().peek(path()).value()); }

    // Reads the stamp from the preferences, not from data(): the two differ when an upload has
    // stamped the save in memory but failed to write.
    static ordered_json saved_stamp()
    {
        return ordered_json::parse(engine::preferences::get(save_data::key_name))["cloud_save_data"]["last_sync_time"];
    }
};

// Two profiles that share one services folder play the part of two phones with the same account.
// The round trip runs once with plain and once with compressed data.
TEST_F(cloud_save_test, a_second_phone_downloads_the_first_ones_copy_compressed_or_not)
{
    options.game.services = folder.path() + "/services";
    for (bool const compressed : {false, true}) {
        options.game.engine.profile = folder.path() + "/first";
        start_signed_in();
        tunables().use_firestore_save_data_compression = compressed;
        data().common.crystals = 3'000'000'000;
        data().common.unlocked_worlds = {0, 2, 2};
        ASSERT_TRUE(wait_for(upload(true)).ok());
        EXPECT_EQ(stored()["meta_data"]["is_data_compressed"], compressed);
        // Plain data is the save's JSON text and so begins with a brace; compressed data must not.
        EXPECT_EQ(stored()["data"].get<std::string>().starts_with("{"), !compressed);
        EXPECT_EQ(stored()["meta_data"]["last_update_time"], saved_stamp());
        quit();

        options.game.engine.profile = folder.path() + "/second";
        start_signed_in();
        auto const copy = wait_for(cloud().download_save_data()).value().value();
        // The summary holds the crystals in 32 bits, so 3,000,000,000 wraps around to
        // 3,000,000,000 - 4,294,967,296 = -1,294,967,296. The save itself keeps the full number,
        // as checked below.
        EXPECT_EQ(copy.meta_data.mind_crystals, -1'294'967'296);
        // The list was {0, 2, 2}; the repeated world counts once.
        EXPECT_EQ(copy.meta_data.worlds_count, 2);
        auto const document = application::load_and_update_save_data_from_json_string(copy.json_save_data);
        EXPECT_EQ(document->common.crystals, 3'000'000'000);
        // The stamp inside the save equals the one in the summary, so the save has to be stamped
        // before it is turned into text.
        EXPECT_EQ(document->cloud_save_data.last_sync_time, copy.meta_data.last_update_time);
        quit();
    }
}

// Goes through the refusals one by one: no document, a failed read, saving switched off, and an
// anonymous account. The error texts tell which check stopped the upload.
TEST_F(cloud_save_test, a_refused_upload_stamps_and_writes_nothing)
{
    start_signed_in();
    EXPECT_EQ(wait_for(upload(false)).error(), "no user");
    local().calls().fail("documents.get", "Down.");
    EXPECT_EQ(wait_for(upload(false)).error(), "Down.");
    app().saving_allowed = false;
    EXPECT_FALSE(wait_for(upload(true)).ok());
    app().saving_allowed = true;
    cloud_backend::sign_out();
    // An anonymous user has an id too, but that is not enough for an upload.
    wait_for(local().auth().sign_in_anonymously());
    EXPECT_EQ(wait_for(upload(true)).error(), "not signed in");

    EXPECT_EQ(local().calls().count("documents.create"), 0u);
    // A default date_time means that no upload has ever stamped this save.
    EXPECT_EQ(data().cloud_save_data.last_sync_time, date_time());
}

// The upload finds no document and hangs on its create call. By the time that call goes through,
// another device has made the document, so creation must fail and not overwrite it.
TEST_F(cloud_save_test, a_first_copy_that_another_device_made_meanwhile_is_kept_and_refused_as_newer)
{
    start_signed_in();
    local().calls().stall("documents.create");
    auto const pending = upload(true);
    // Gives the upload time to get past its read and reach the stalled create.
    play("wait 1");
    cloud_document_data other{.data = "{}"};
    other.meta_data.device_id = "another phone";
    local().documents().put(path(), other.to_json());
    local().calls().restore("documents.create");
    EXPECT_EQ(wait_for(pending).error(), cloud_save_service_interface::newer_copy_elsewhere);
    EXPECT_EQ(stored()["meta_data"]["device_id"], "another phone");
}

// The stamp is set in memory before the write, because it is part of what is written. It reaches
// the preferences only if the write succeeds.
TEST_F(cloud_save_test, a_failed_write_moves_the_stamp_in_memory_only)
{
    start_signed_in();
    auto const before = saved_stamp();
    local().calls().fail("documents.create");
    EXPECT_FALSE(wait_for(upload(true)).ok());
    EXPECT_NE(data().cloud_save_data.last_sync_time, date_time());
    EXPECT_EQ(saved_stamp(), before);
}

TEST_F(cloud_save_test, an_upload_under_way_is_dropped_once_saving_or_cloud_saving_is_switched_off)
{
    start_signed_in();
    wait_for(upload(true));
    // Pointers let the loop flip the live flags themselves, which belong to two different objects.
    for (bool* const allowed : {&data().cloud_save_data.enabled, &app().saving_allowed}) {
        *allowed = true;
        auto const pending = upload(false);
        *allowed = false;
        EXPECT_FALSE(wait_for(pending).ok());
    }
    // The one create belongs to the first upload, which made the document.
    EXPECT_EQ(local().calls().count("documents.create"), 1u);
}

// The save is turned into text only after the read has returned. Changes made while the read hangs
// are therefore part of the upload, even when the game has moved to another universe in between.
TEST_F(cloud_save_test, an_upload_carries_later_changes_and_outlives_a_universe_switch)
{
    start_signed_in();
    wait_for(upload(true));
    auto const first_stamp = saved_stamp();
    local().calls().stall("documents.get");
    auto const pending = upload(false);
    data().common.unlocked_worlds.push_back(1);
    engine::start(app().change_world(1));
    play("wait 5");
    // Moves the network clock on, so that the second stamp cannot equal the first.
    network_time::instance().tick_delta_time2(60);
    data().common.power_crystals = 77;

    local().calls().restore("documents.get");
    EXPECT_TRUE(wait_for(pending).ok());
    // World 1 was added after upload() had been called and is still counted.
    EXPECT_EQ(stored()["meta_data"]["worlds_count"], 2);
    EXPECT_NE(saved_stamp(), first_stamp);
    EXPECT_EQ(ordered_json::parse(engine::preferences::get(save_data::key_name))["common"]["power_crystals"], 77);
}

// Keeps three outcomes of a download apart: a good reply without a copy when there is no document,
// a copy marked as damaged when it cannot be read, and a failed reply when the service fails or
// nobody is signed in.
TEST_F(cloud_save_test, no_copy_is_an_empty_download_and_a_damaged_one_is_marked_as_such)
{
    start_signed_in();
    EXPECT_FALSE(wait_for(cloud().download_save_data()).value());
    wait_for(upload(true));
    auto const sound = stored();

    // Each entry is a merge patch on a sound document: null removes a member, and other values
    // replace it or, for objects, are merged in. The cases cover missing and mistyped members,
    // numbers too large for their fields, a bad date, a compression flag that does not fit the
    // data, and save text that is cut short or is not an object.
    for (char const* damage : {R"({"data": null})", R"({"data": 5})", R"({"meta_data": []})",
             R"({"meta_data": {"worlds_count": 1e300}})", R"({"meta_data": {"mind_crystals": 18446744073709551615}})",
             R"({"meta_data": {"last_update_time": "noon"}})", R"({"meta_data": {"is_data_compressed": true}})",
             R"({"meta_data": {"is_data_compressed": true}, "data": "////"})", R"({"data": "{\"common\": "})",
             R"({"data": "[1, 2]"})"}) {
        auto damaged = sound;
        damaged.merge_patch(ordered_json::parse(damage));
        local().documents().put(path(), damaged.dump());
        auto const copy = wait_for(cloud().download_save_data()).value();
        ASSERT_TRUE(copy) << damage;
        EXPECT_TRUE(copy->damaged) << damage;
        // A damaged copy hands out no save text, so a caller cannot load part of it by mistake.
        EXPECT_EQ(copy->json_save_data, "") << damage;
    }
    // Here the document as a whole is not JSON, while the patched ones above still were.
    local().documents().put(path(), "{damaged");
    EXPECT_TRUE(wait_for(cloud().download_save_data()).value()->damaged);
    local().calls().fail("documents.get");
    EXPECT_FALSE(wait_for(cloud().download_save_data()).ok());
    local().calls().restore("documents.get");
    cloud_backend::sign_out();
    EXPECT_FALSE(wait_for(cloud().download_save_data()).ok());
}

// An upload may replace a copy that this device wrote, or one whose writer and stamp both equal
// what the device last saw. The stamps are compared for equality, not for age: in the fifth row
// the copy is older than the known stamp and is still refused.
TEST_F(cloud_save_test, an_upload_replaces_only_a_copy_that_this_device_wrote_or_has_seen)
{
    constexpr auto newer = cloud_save_service_interface::newer_copy_elsewhere;
    constexpr auto damaged = cloud_save_service_interface::damaged_copy;
    constexpr auto early = "2027-01-15T07:00:00Z";
    constexpr auto late = "2027-01-15T09:00:00Z";
    struct row {
        std::string writer;
        char const* stamp;
        // What this device last saw in the cloud.
        std::string known_writer;
        char const* known_stamp;
        // Null means that the upload must succeed.
        char const* refusal;
    };
    start_signed_in();
    wait_for(upload(true));
    auto const me = engine::device::id();
    auto const sound = stored();
    for (auto const& [writer, stamp, known_writer, known_stamp, refusal] : {
             // In order: own copy, foreign copy already seen, nothing seen yet, same writer with a
             // later stamp, foreign copy older than the known one, and same stamp from a different
             // writer.
             row{me, late, "another phone", early, nullptr},
             row{"another phone", late, "another phone", late, nullptr},
             row{"another phone", late, "", "0001-01-01T00:00:00", newer},
             row{"another phone", late, "another phone", early, newer},
             row{"another phone", early, me, late, newer},
             row{"another phone", late, "a third phone", late, newer},
         }) {
        auto copy = sound;
        copy["meta_data"]["device_id"] = writer;
        copy["meta_data"]["last_update_time"] = stamp;
        local().documents().put(path(), copy.dump());
        auto& cloud_record = data().cloud_save_data;
        cloud_record.known_device_id = known_writer;
        cloud_record.known_update_time = date_time::parse_iso8601(known_stamp).value();
        auto const stamp_before = cloud_record.last_sync_time;

        auto const uploaded = wait_for(upload(false));
        auto const shown = writer + " at " + stamp;
        if (refusal) {
            EXPECT_EQ(uploaded.error(), refusal) << shown;
            EXPECT_EQ(stored(), copy) << shown;
            // The refusal comes before the stamping, so not even the save in memory changes.
            EXPECT_EQ(cloud_record.last_sync_time, stamp_before) << shown;
            continue;
        }
        ASSERT_TRUE(uploaded.ok()) << shown;
        EXPECT_EQ(stored()["meta_data"]["device_id"], me) << shown;
        EXPECT_EQ(cloud_record.known_device_id, me) << shown;
        // After a success the device's own copy becomes the known one, so the next upload is not
        // held up by the old record.
        EXPECT_EQ(cloud_record.known_update_time, cloud_record.last_sync_time) << shown;
        EXPECT_EQ(stored()["meta_data"]["last_update_time"], saved_stamp()) << shown;
    }
    // A copy whose writer cannot be read is never overwritten, since it might be another device's
    // progress.
    for (char const* unreadable : {"{damaged", R"({"meta_data": 5, "data": ""})"}) {
        local().documents().put(path(), unreadable);
        EXPECT_EQ(wait_for(upload(false)).error(), damaged) << unreadable;
        EXPECT_EQ(local().documents().peek(path()), unreadable);
    }
}

// The check of the writer passes here, because the other device writes only after the read. The
// replace call itself has to notice that the document has changed since then.
TEST_F(cloud_save_test, an_upload_keeps_what_another_device_wrote_between_its_read_and_its_write)
{
    start_signed_in();
    wait_for(upload(true));
    local().calls().stall("documents.replace");
    auto const pending = upload(false);
    play("wait 1");
    auto other = stored();
    other["meta_data"]["device_id"] = "another phone";
    local().documents().put(path(), other.dump());
    local().calls().restore("documents.replace");

    EXPECT_FALSE(wait_for(pending).ok());
    EXPECT_EQ(stored(), other);
    // A new attempt reads the foreign copy and refuses it by the ordinary rule.
    EXPECT_EQ(wait_for(upload(false)).error(), cloud_save_service_interface::newer_copy_elsewhere);
}

// Nesting and length are limited before parsing, as very deep input could exhaust the stack of a
// recursive reader.
TEST_F(cloud_save_test, a_copy_too_deep_or_too_long_to_read_is_marked_damaged)
{
    start_signed_in();
    wait_for(upload(true));
    auto const sound = stored();
    auto const deep = std::string(100000, '[') + std::string(100000, ']');
    auto const deep_save = R"({"common":{"crystals":)" + deep + "}}";
    // Valid JSON padded with spaces: only its length is at fault.
    auto const long_save = R"({"common":{"crystals":1})" + std::string(engine::outside_json::max_size, ' ') + "}";
    auto const with_data = [&](std::string const& data, bool compressed) {
        auto document = sound;
        document["meta_data"]["is_data_compressed"] = compressed;
        // The deep save is a string member here, so the outer document stays shallow and only
        // reading the save meets the depth.
        document["data"] = compressed ? helpers::string_compression::compress(data) : data;
        return document.dump();
    };
    auto with_deep_summary = sound.dump();
    // Puts the deep value in front of the closing brace, so this time the outer document itself is
    // too deep.
    with_deep_summary.insert(with_deep_summary.size() - 1, R"(,"extra":)" + deep);

    std::string const cases[] = {with_data(deep_save, false), with_data(deep_save, true), with_data(long_save, false),
        with_data(std::string(2 * engine::outside_json::max_size, ' '), true), with_deep_summary,
        with_data(std::string(3 * engine::outside_json::max_size, ' '), false)};
    for (auto const& text : cases) {
        local().documents().put(path(), text);
        auto const downloaded = wait_for(cloud().download_save_data());
        ASSERT_TRUE(downloaded.ok() && downloaded.value()) << text.substr(0, 200);
        EXPECT_TRUE(downloaded.value()->damaged) << text.substr(0, 200);
    }
    EXPECT_THROW(application::load_and_update_save_data_from_json_string(deep_save), std::invalid_argument);
}

// Own uploads and unreadable documents must stay silent. The exact list at the end also proves
// that neither callback runs twice.
TEST_F(cloud_save_test, the_listener_tells_of_removal_and_of_other_devices_only)
{
    start_signed_in();
    wait_for(upload(true));
    std::vector<std::string> heard;
    cloud().listen_save_data_changes([&] { heard.emplace_back("removed"); }, [&] { heard.emplace_back("other"); });
    wait_for(upload(false));
    play("wait 2");

    auto other = stored();
    other["meta_data"]["device_id"] = "another phone";
    for (auto const& content : {std::string("{damaged"), other.dump()}) {
        local().documents().put(path(), content);
        play("wait 2");
    }
    EXPECT_TRUE(wait_for(cloud().delete_save_data(path().id)).ok());
    play("wait 2");
    EXPECT_THAT(heard, testing::ElementsAre("other", "removed"));
}

} // namespace velmora
