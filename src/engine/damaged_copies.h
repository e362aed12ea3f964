#pragma once

#include <string>
#include <vector>

// Texts and files of the profile that could not be read are kept as files in its folder "damaged", where support can
// find them and nothing reads them at a launch. Only the newest few are kept, within a budget of bytes, the newest
// always.
namespace engine::damaged_copies {

inline constexpr int copies_kept = 5;
inline constexpr long long bytes_kept = 64LL << 20;

// Writes the text as a copy named after `name`, unless the newest copies hold it already. Returns the copy's path, or
// nothing when it could not be written.
std::string keep(std::string const& profile, std::string const& name, std::string const& text);

// Moves the file into the copies, keeping its name and extension. Returns where it went, or nothing when it could not
// be moved.
std::string set_aside(std::string const& profile, std::string const& file);

// The copies' paths, newest first.
std::vector<std::string> list(std::string const& profile);

} // namespace engine::damaged_copies
