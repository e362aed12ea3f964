/*
 * Checks how a profile folder and the database files in it are guarded on disk: which rights stay,
 * which launches are refused and what a refused launch leaves behind. The tests prepare a folder
 * inside a scratch folder, launch a runtime on it or call the private folder functions directly,
 * then compare messages, rights or contents. Launches that may fail go through one helper that
 * turns the startup error into its message, so that an empty string stands for a launch that
 * worked.
 */
#include "engine/preferences.h"
#include "engine/private_files.h"
#include "engine/runtime.h"
#include "support/temporary_folder.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr auto others = fs::perms::group_all | fs::perms::others_all;

// The folder and whatever lies in it that anyone but the owner may read, change or list.
std::vector<std::string> open_to_others(fs::path const& folder)
{
    std::vector<std::string> found;
    if ((fs::status(folder).permissions() & others) != fs::perms::none)
        found.push_back(folder.filename());
    // Looks one level deep only, which is enough for a profile whose database and journals lie
    // directly in it. Names are collected instead of a flag, so that a failed expectation prints
    // the entry that is still open.
    for (auto const& entry : fs::directory_iterator(folder)) {
        if ((entry.status().permissions() & others) != fs::perms::none)
            found.push_back(entry.path().filename());
    }
    return found;
}

void make_loose(fs::path const& path, bool is_folder)
{
    if (is_folder)
        fs::create_directories(path);
    else
        std::ofstream(path).close();
    auto const everybody_reads
        = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
    auto const everybody_lists = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
        | fs::perms::others_read | fs::perms::others_exec;
    // Replaces the rights outright, so the outcome does not depend on the umask under which the
    // folder or file was made: 0755 for a folder, 0644 for a file.
    fs::permissions(path, is_folder ? everybody_lists : everybody_reads);
}

// Launches on the profile and quits again at once, because the runtime lives only inside the try
// block. Only a startup error becomes a message; an exception of another type leaves the helper
// and fails the test.
std::string launch_refusal(fs::path const& profile)
{
    try {
        engine::runtime const runtime({.profile = profile});
    } catch (engine::startup_error const& error) {
        return error.what();
    }
    return "";
}

// A file that cannot be opened reads as an empty string, so this alone cannot tell a missing file
// from an empty one.
std::string contents(fs::path const& file)
{
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(private_files, a_profile_new_or_made_loosely_before_is_closed_to_other_users)
{
    struct start {
        char const* name;
        std::vector<std::string> loose_files;
    };
    // The empty name stands for the profile folder itself and has to come first, since a file
    // cannot be created in a folder that is not there yet. The first case lists nothing, so there
    // the launch has to make the folder.
    for (auto const& [name, loose_files] : {
             start{"new", {}},
             start{"folder others may list", {""}},
             start{"loose database", {"", "prefs.sqlite"}},
             start{"loose journals", {"", "prefs.sqlite-journal", "prefs.sqlite-wal", "prefs.sqlite-shm"}},
         }) {
        temporary_folder const scratch;
        fs::path const profile = fs::path(scratch.path()) / "profile";
        for (auto const& file : loose_files)
            make_loose(profile / file, file.empty());
        {
            engine::runtime const runtime({.profile = profile});
            engine::preferences::set("key", "value");
            ASSERT_TRUE(engine::preferences::flush()) << name;
            // Looked at while the runtime still holds the database open as well as after it has
            // closed, because journal files may exist only in between.
            EXPECT_THAT(open_to_others(profile), IsEmpty()) << name;
        }
        EXPECT_THAT(open_to_others(profile), IsEmpty()) << name;
        EXPECT_EQ(fs::status(profile).permissions(), fs::perms::owner_all) << name;
        EXPECT_EQ(fs::status(profile / "prefs.sqlite").permissions(), fs::perms::owner_read | fs::perms::owner_write)
            << name;
    }
}

TEST(private_files, only_rights_of_others_are_taken_away)
{
    temporary_folder const scratch;
    fs::path const folder = fs::path(scratch.path()) / "read_only";
    fs::create_directories(folder);
    // The file has to be made before the folder loses its write right, or an ordinary user could
    // no longer create it.
    std::ofstream(folder / "prefs.sqlite").close();
    fs::permissions(folder / "prefs.sqlite", fs::perms::owner_read | fs::perms::group_read);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read);

    // Rights are only removed, never filled up to a usual set: the folder goes from 0504 to 0500
    // and the file from 0440 to 0400, with no write right added for the owner.
    EXPECT_TRUE(engine::make_private_folder(folder));
    engine::make_private_database(folder / "prefs.sqlite");
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(fs::status(folder / "prefs.sqlite").permissions(), fs::perms::owner_read);
    // Gives the write right back, without which an ordinary user could not delete the file when
    // the scratch folder is cleared away.
    fs::permissions(folder, fs::perms::owner_all);
}

TEST(private_files, what_another_user_owns_keeps_its_rights)
{
    temporary_folder const scratch;
    fs::path const folder = fs::path(scratch.path()) / "profile";
    fs::create_directories(folder);
    auto const everybody_reads
        = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
    for (char const* file : {"prefs.sqlite", "prefs.sqlite-journal"}) {
        std::ofstream(folder / file).close();
        fs::permissions(folder / file, everybody_reads);
        constexpr uid_t nobody = 65534;
        // Handing a file to another user needs superuser rights. Without them the first round
        // skips the whole test, as the macro returns from the test body.
        if (chown((folder / file).c_str(), nobody, nobody) != 0)
            GTEST_SKIP() << "only the superuser can give a file away";
    }

    engine::make_private_database(folder / "prefs.sqlite");
    EXPECT_EQ(fs::status(folder / "prefs.sqlite").permissions(), everybody_reads);
    EXPECT_EQ(fs::status(folder / "prefs.sqlite-journal").permissions(), everybody_reads);
}

// Each round plants one link in an otherwise empty profile. The targets differ because following a
// link can do different harm: overwrite a file with text, fill an empty one, or create one that
// did not exist.
TEST(private_files, a_symlink_in_the_profile_is_refused_by_name_and_its_target_left_as_it_was)
{
    struct link {
        char const* entry;
        char const* target;
    };
    for (auto const& [entry, target] : {
             link{"prefs.sqlite", "notes.txt"},
             link{"prefs.sqlite", "empty"},
             link{"prefs.sqlite", "missing"},
             link{"prefs.sqlite-journal", "notes.txt"},
             link{"prefs.sqlite-wal", "notes.txt"},
             link{"running.lock", "notes.txt"},
         }) {
        temporary_folder const scratch;
        fs::path const outside = fs::path(scratch.path()) / "outside";
        fs::path const profile = fs::path(scratch.path()) / "profile";
        fs::create_directories(outside);
        fs::create_directories(profile);
        std::ofstream(outside / "notes.txt") << "the player's own notes\n";
        std::ofstream(outside / "empty").close();
        auto const shared
            = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
        // A change of rights follows links, so closing the profile's entry to others would show up
        // here as a target that is no longer 0644.
        fs::permissions(outside / "notes.txt", shared);
        fs::permissions(outside / "empty", shared);
        fs::create_symlink(outside / target, profile / entry);

        EXPECT_THAT(launch_refusal(profile), HasSubstr((profile / entry).string())) << entry << " to " << target;
        EXPECT_EQ(contents(outside / "notes.txt"), "the player's own notes\n") << entry << " to " << target;
        EXPECT_EQ(fs::file_size(outside / "empty"), 0) << entry << " to " << target;
        // Opening a dangling link for writing with creation allowed would bring its target into
        // being outside the profile.
        EXPECT_FALSE(fs::exists(outside / "missing")) << entry << " to " << target;
        for (char const* file : {"notes.txt", "empty"})
            EXPECT_EQ(fs::status(outside / file).permissions(), shared) << entry << " to " << target;
    }
}

TEST(private_files, a_profile_folder_that_others_may_change_is_refused_and_left_as_it_was)
{
    using enum fs::perms;
    // The rights are 1777, 0777, 0770 and 1700. The last gives other users nothing, yet it is
    // expected to be refused too, so the sticky bit counts by itself. A folder that others may
    // merely read and list, such as 0755, is tightened instead, as the first test shows.
    for (auto const rights : {all | sticky_bit, all, owner_all | group_all, owner_all | sticky_bit}) {
        temporary_folder const scratch;
        fs::path const shared = fs::path(scratch.path()) / "shared";
        fs::create_directories(shared);
        fs::permissions(shared, rights);
        // The same folder is tried under its own path and through a link, so that the check has to
        // judge the folder that the link leads to.
        fs::create_directory_symlink(shared, fs::path(scratch.path()) / "link");

        for (auto const& profile : {shared, fs::path(scratch.path()) / "link"}) {
            EXPECT_THAT(launch_refusal(profile), HasSubstr("Other users")) << profile;
            EXPECT_EQ(fs::status(shared).permissions(), rights) << profile;
            // The refusal has to come before a lock file or database is written into the folder.
            EXPECT_TRUE(fs::is_empty(shared)) << profile;
        }
    }
}

// What the lock file says must not matter, not even the number of a process that is alive, which
// is why one case writes this test's own. Only a lock held on the file counts.
TEST(private_files, only_a_running_game_holds_the_profile)
{
    struct leftover {
        char const* name;
        std::string text;
    };
    for (auto const& [name, text] : {
             leftover{"empty", ""},
             leftover{"garbage", "\x01\xff not a number"},
             leftover{"a running process", std::to_string(getpid()) + "\nvelmora\nthis-host\n"},
         }) {
        temporary_folder const scratch;
        fs::path const profile = fs::path(scratch.path()) / "profile";
        fs::create_directories(profile);
        std::ofstream(profile / "running.lock") << text;
        EXPECT_EQ(launch_refusal(profile), "") << name;
        // Again, once the first game has gone.
        EXPECT_EQ(launch_refusal(profile), "") << name;

        int const holder = open((profile / "running.lock").c_str(), O_RDWR);
        // Such a lock belongs to the open file and not to the process, so this descriptor stands
        // in for a second game although both run in the same process. Closing it gives the lock
        // up.
        ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0) << name;
        EXPECT_THAT(launch_refusal(profile), HasSubstr("already running")) << name;
        close(holder);
    }
}

TEST(private_files, a_profile_too_long_for_the_database_is_refused_as_such)
{
    temporary_folder const scratch;
    // The longest path that the database opens, its journal's suffix included, has 511 characters.
    constexpr std::size_t longest_usable = 511 - std::string_view("/prefs.sqlite-journal").size();
    // Builds a path of exactly the wanted length from names of at most 100 characters, well under
    // the usual limit for one name. From a start of 30 characters to a length of 489, four names
    // of 100 with their separators lead to 434, and a last one of 54 with its separator fills the
    // rest.
    auto folder_of_length = [&](std::size_t length) {
        fs::path folder = fs::canonical(scratch.path()) / std::to_string(length);
        while (folder.native().size() + 101 < length)
            folder /= std::string(100, 'a');
        return folder / std::string(length - folder.native().size() - 1, 'b');
    };
    // The suffix has 21 characters, so the longest usable folder path has 490. Setting and
    // flushing a value makes the database really write at that length.
    for (std::size_t const length : {longest_usable - 1, longest_usable}) {
        auto const profile = folder_of_length(length);
        ASSERT_EQ(profile.native().size(), length);
        {
            engine::runtime const runtime({.profile = profile});
            engine::preferences::set("key", "value");
            EXPECT_TRUE(engine::preferences::flush()) << length;
        }
    }
    // At 491 the database's own path would still fit with 504 characters, but its journal would
    // need 512. The refusal has to come before the folder is created.
    for (std::size_t const length : {longest_usable + 1, std::size_t{508}, std::size_t{600}}) {
        auto const profile = folder_of_length(length);
        EXPECT_THAT(launch_refusal(profile), HasSubstr("too long")) << length;
        EXPECT_FALSE(fs::exists(profile)) << length;
    }
}

} // namespace
