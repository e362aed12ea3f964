#include "engine/preferences.h"
#include "engine/private_files.h"
#include "engine/runtime.h"
#include "support/temporary_folder.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

constexpr auto others = fs::perms::group_all | fs::perms::others_all;

// The folder and whatever lies in it that anyone but the owner may read, change or list.
std::vector<std::string> open_to_others(fs::path const& folder)
{
    std::vector<std::string> found;
    if ((fs::status(folder).permissions() & others) != fs::perms::none)
        found.push_back(folder.filename());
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
        std::ofstream{path};
    auto const everybody_reads
        = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(path, is_folder ? fs::perms::all : everybody_reads);
}

TEST(private_files, a_profile_new_or_made_loosely_before_is_closed_to_other_users)
{
    struct start {
        char const* name;
        std::vector<std::string> loose_files;
    };
    for (auto const& [name, loose_files] : {
             start{"new", {}},
             start{"loose folder", {""}},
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
    std::ofstream{folder / "prefs.sqlite"};
    fs::permissions(folder / "prefs.sqlite", fs::perms::owner_read | fs::perms::group_read);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read);

    EXPECT_TRUE(engine::make_private_folder(folder));
    engine::make_private_database(folder / "prefs.sqlite");
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(fs::status(folder / "prefs.sqlite").permissions(), fs::perms::owner_read);
    fs::permissions(folder, fs::perms::owner_all);
}

} // namespace
