/*
 * Checks that a device's identity belongs to the contents of a profile folder and not to the path
 * that leads there. Each launch runs the engine on a folder just long enough to copy out the id
 * and the former ids, so comparing two launches shows what the folder itself carried over.
 */
#include "engine/device.h"
#include "engine/preferences.h"
#include "engine/runtime.h"
#include "support/temporary_folder.h"

#include <QCryptographicHash>
#include <QSysInfo>
#include <filesystem>
#include <functional>
#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::Not;

struct identity {
    std::string id;
    std::vector<std::string> former_ids;
};

identity launch(fs::path const& profile)
{
    // The result is built while the runtime is alive, and the runtime ends on return, so the next
    // launch starts afresh on the same folder.
    engine::runtime const runtime({.profile = profile});
    return {engine::device::id(), engine::device::former_ids()};
}

// What the device was called before profiles kept an identity of their own.
std::string path_digest(std::string const& path)
{
    auto const text = QSysInfo::machineUniqueId() + QByteArray::fromStdString(path);
    // SHA-256 gives 64 hex digits, of which the first 32 are kept.
    return QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex().left(32).toStdString();
}

TEST(device, a_profile_keeps_its_identity_however_its_path_is_spelt_and_wherever_it_goes)
{
    temporary_folder const scratch;
    fs::path const root = fs::canonical(scratch.path());
    auto const first = launch(root / "profile");
    ASSERT_EQ(first.id.size(), 32);

    struct spelling {
        char const* name;
        // Run only when its turn comes, because the cases build on each other: the link needs
        // "profile" in place, the move takes it away, and the copy is made from "moved".
        std::function<fs::path()> make;
    };
    for (auto const& [name, make] : {
             spelling{"the same", [&] { return root / "profile"; }},
             spelling{"a trailing slash", [&] { return fs::path((root / "profile").string() + "/"); }},
             spelling{"a relative path", [&] { return fs::relative(root / "profile"); }},
             spelling{"a symlink",
                 [&] {
                     fs::create_directory_symlink(root / "profile", root / "link");
                     return root / "link";
                 }},
             spelling{"a move",
                 [&] {
                     fs::rename(root / "profile", root / "moved");
                     return root / "moved";
                 }},
             spelling{"a copy",
                 [&] {
                     fs::copy(root / "moved", root / "copy", fs::copy_options::recursive);
                     return root / "copy";
                 }},
         }) {
        auto const again = launch(make());
        EXPECT_EQ(again.id, first.id) << name;
        EXPECT_EQ(again.former_ids, first.former_ids) << name;
    }
    // Without this, an id that was the same for all profiles on the machine would pass as well.
    EXPECT_NE(launch(root / "another").id, first.id);
}

TEST(device, a_profile_made_before_it_kept_an_identity_remembers_the_names_it_had)
{
    temporary_folder const scratch;
    // The temporary folder may itself lie behind a symlink. Resolving it first makes root /
    // "profile" the real path, which the digests below depend on.
    fs::path const root = fs::canonical(scratch.path());
    fs::create_directories(root / "profile");
    fs::create_directory_symlink(root / "profile", root / "link");
    {
        // Launching and then removing both keys leaves a profile as it was before identities were
        // kept. The flush puts that on disk before the next launch.
        engine::runtime const runtime({.profile = root / "link"});
        engine::preferences::remove("velmora_device_id");
        engine::preferences::remove("velmora_device_former_ids");
        ASSERT_TRUE(engine::preferences::flush());
    }
    auto const first = launch(root / "link");
    // The path as given comes first, then the one it resolves to.
    EXPECT_THAT(first.former_ids, ElementsAre(path_digest(root / "link"), path_digest(root / "profile")));
    EXPECT_THAT(first.former_ids, Not(testing::Contains(first.id)));
    // Opened by its real path, the profile still lists the link's digest, which shows that the
    // list was stored and not worked out again.
    EXPECT_EQ(launch(root / "profile").former_ids, first.former_ids);
}

} // namespace
