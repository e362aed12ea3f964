/*
 * Takes the preferences store through several launches on one profile folder and looks at what
 * lies on disk between them: a file that is locked, empty, not a regular file or filled by an
 * older version, and writes that are refused. The inner braces end a runtime, so that the next one
 * has to read the file again. The last test works on the folder of damaged copies alone, without a
 * runtime.
 */
#include "engine/damaged_copies.h"
#include "engine/preferences.h"
#include "engine/runtime.h"
#include "support/held_database.h"
#include "support/temporary_folder.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <iterator>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
namespace preferences = engine::preferences;
namespace damaged_copies = engine::damaged_copies;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A file that cannot be opened reads as an empty string.
std::string read_file(std::string const& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The texts come in the order of damaged_copies::list, newest first.
std::vector<std::string> kept_texts(std::string const& profile)
{
    std::vector<std::string> texts;
    for (auto const& path : damaged_copies::list(profile))
        texts.push_back(read_file(path));
    return texts;
}

class preferences_test : public testing::Test {
protected:
    engine::runtime::options launch() const { return {.profile = profile}; }

    // The order of these members matters, as each path is built from the one above. The profile
    // folder itself is not created here, so a test that plants a file in it has to make the folder
    // first.
    temporary_folder const scratch;
    std::string const profile = scratch.path() + "/profile";
    std::string const file = profile + "/prefs.sqlite";
};

TEST_F(preferences_test, a_file_held_by_another_program_at_launch_is_named_as_in_use_and_left_as_it_is)
{
    {
        engine::runtime const runtime(launch());
        preferences::set("key", "value");
        ASSERT_TRUE(preferences::flush());
    }
    auto const before = read_file(file);
    {
        // The lock lasts until this block ends, so the launch at the end of the test finds the
        // file free.
        held_database const holder(file);
        try {
            engine::runtime const runtime(launch());
            ADD_FAILURE() << "the game started on a held file";
        } catch (engine::startup_error const& error) {
            EXPECT_THAT(error.what(), HasSubstr("in use by another program"));
            EXPECT_THAT(error.what(), HasSubstr("Close that program and start the game again"));
            EXPECT_THAT(error.what(), HasSubstr("Nothing has been moved"));
            EXPECT_THAT(error.what(), Not(HasSubstr("damaged")));
        }
    }
    EXPECT_EQ(read_file(file), before);
    EXPECT_THAT(damaged_copies::list(profile), IsEmpty());
    engine::runtime const runtime(launch());
    EXPECT_EQ(preferences::get("key"), "value");
}

TEST_F(preferences_test, a_flush_that_is_refused_keeps_its_changes_for_the_next_and_says_whether_a_lock_refused_it)
{
    // Both rounds share one profile but write different values, so the second cannot pass on what
    // the first left behind.
    for (bool const held : {false, true}) {
        {
            engine::runtime const runtime(launch());
            preferences::set("key", held ? "held" : "refused");
            {
                // Optional, so that the lock is taken in one round only and yet lasts to the
                // closing brace, just before the flush that should succeed.
                std::optional<held_database> holder;
                if (held)
                    holder.emplace(file);
                else
                    preferences::refuse_writes(true);
                EXPECT_FALSE(preferences::flush()) << held;
                EXPECT_EQ(preferences::met_a_lock(), held);
                preferences::refuse_writes(false);
            }
            // Nothing is set again in between: what this flush writes is the change that the
            // refused one held on to.
            EXPECT_TRUE(preferences::flush()) << held;
            EXPECT_FALSE(preferences::met_a_lock());
        }
        engine::runtime const runtime(launch());
        EXPECT_EQ(preferences::get("key"), held ? "held" : "refused");
    }
}

TEST_F(preferences_test, an_empty_file_is_set_aside_as_a_lost_save_and_a_new_one_begins)
{
    fs::create_directories(profile);
    // Opening and closing the stream leaves a file of zero bytes.
    std::ofstream(file).close();
    {
        engine::runtime const runtime(launch());
        auto const aside = preferences::set_aside();
        ASSERT_THAT(aside, Not(IsEmpty()));
        EXPECT_THAT(damaged_copies::list(profile), ElementsAre(aside));
        EXPECT_EQ(fs::file_size(aside), 0u);
        preferences::set("key", "value");
        EXPECT_TRUE(preferences::flush());
    }
    engine::runtime const runtime(launch());
    // The path is reported by the launch that moved the file; a later one, with nothing to move,
    // gives an empty string.
    EXPECT_THAT(preferences::set_aside(), IsEmpty());
    EXPECT_EQ(preferences::get("key"), "value");
}

// A pipe in the file's place reads as empty as well, but is no lost save: it is refused and left where it is.
TEST_F(preferences_test, a_pipe_in_place_of_the_file_is_refused_and_left_as_it_is)
{
    fs::create_directories(profile);
    // Opening a pipe for reading alone waits for a writer, and none comes here, so a launch that
    // did so would hang instead of throwing.
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    EXPECT_THROW(engine::runtime const runtime(launch()), engine::startup_error);
    EXPECT_TRUE(fs::is_fifo(file));
    EXPECT_THAT(damaged_copies::list(profile), IsEmpty());
}

TEST_F(preferences_test, damaged_texts_that_older_versions_kept_in_the_store_move_to_files_and_are_not_read_again)
{
    {
        // This launch only plants the old keys; the move to files is the work of the next one.
        engine::runtime const runtime(launch());
        preferences::set("save_damaged", "{");
        preferences::set("save_damaged_2", "[");
        preferences::set("save", "{}");
        ASSERT_TRUE(preferences::flush());
    }
    // The first round moves the texts and the second shows that they are not moved twice: there
    // are still two files.
    for (int launches = 0; launches < 2; ++launches) {
        engine::runtime const runtime(launch());
        EXPECT_FALSE(preferences::has("save_damaged") || preferences::has("save_damaged_2"));
        EXPECT_EQ(preferences::get("save"), "{}");
        // The text under save_damaged_2 counts as the newer, so it is listed first.
        EXPECT_THAT(kept_texts(profile), ElementsAre("[", "{")) << "launch " << launches;
    }
}

TEST(damaged_copies_test, the_newest_few_are_kept_within_a_budget_and_a_text_kept_already_is_not_kept_again)
{
    temporary_folder const scratch;
    auto const& profile = scratch.path();
    // Two more than are kept: of the seven texts written, "1" and "2" are dropped as the oldest.
    for (int copy = 1; copy <= damaged_copies::copies_kept + 2; ++copy)
        EXPECT_THAT(damaged_copies::keep(profile, "save", std::to_string(copy)), Not(IsEmpty()));
    EXPECT_THAT(kept_texts(profile), ElementsAre("7", "6", "5", "4", "3"));
    // "5" is third in the list, at index 2. Keeping it again returns the path it has and does not
    // make it the newest.
    EXPECT_EQ(damaged_copies::keep(profile, "save", "5"), damaged_copies::list(profile)[2]);
    EXPECT_THAT(kept_texts(profile), ElementsAre("7", "6", "5", "4", "3"));

    // Fills the whole budget by itself, so all older copies have to go, those under another name
    // included.
    std::string const huge(damaged_copies::bytes_kept, 'x');
    damaged_copies::keep(profile, "other", huge);
    EXPECT_THAT(kept_texts(profile), ElementsAre(huge)) << "the newest is kept whatever its size";
    // One byte more would exceed the budget, so the huge copy, now the older, makes way.
    damaged_copies::keep(profile, "save", "8");
    EXPECT_THAT(kept_texts(profile), ElementsAre("8"));
}

} // namespace
