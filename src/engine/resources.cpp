/*
 * Answers whether an asset exists and what it holds, asking a shared table of substitutes first
 * and the disk only when that has no entry. `locate` passes the table by, so its path may lead to
 * a file whose content `read` replaces.
 */
#include "engine/resources.h"

#include "engine/lifetime.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace engine {

namespace {

namespace fs = std::filesystem;

struct substitutes {
    // An entry without a value marks its file as absent, while no entry at all leaves the answer
    // to the disk.
    std::map<std::string, std::optional<std::string>, std::less<>> files;
};

// An installed game has its assets in its prefix; one that runs from the build folder uses the source tree's.
std::string find_assets()
{
    std::error_code error;
    auto const installed = fs::read_symlink("/proc/self/exe", error).parent_path() / "../share/velmora/assets";
    return fs::is_directory(installed, error) ? installed.lexically_normal().string() : VELMORA_ASSETS_DIR;
}

} // namespace

bool sprite::exists() const
{
    // Substitutes count here too, under the full name: "ui/close" asks for "sprites/ui/close.svg".
    return resources::exists("sprites/" + path + ".svg");
}

std::string resources::locate(std::string_view file)
{
    // Searched for at the first call only; later calls reuse the folder.
    static std::string const folder = find_assets() + '/';
    return folder + std::string(file);
}

bool resources::exists(std::string_view file)
{
    auto const& files = process_wide<substitutes>().files;
    if (auto const found = files.find(file); found != files.end())
        return found->second.has_value();
    std::error_code error;
    return fs::is_regular_file(locate(file), error);
}

std::optional<std::string> resources::read(std::string_view file)
{
    auto const& files = process_wide<substitutes>().files;
    if (auto const found = files.find(file); found != files.end())
        return found->second;
    // Without this check a missing file would come back as empty content instead of no value.
    if (!exists(file))
        return std::nullopt;
    std::ostringstream content;
    content << std::ifstream(locate(file), std::ios::binary).rdbuf();
    return std::move(content).str();
}

void resources::substitute(std::string file, std::optional<std::string> content)
{
    process_wide<substitutes>().files[std::move(file)] = std::move(content);
}

} // namespace engine
