#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A picture, by its path under assets/sprites without the ending: "ui/close". An empty one shows nothing.
struct sprite {
    std::string path;

    // The last segment of the path.
    std::string_view name() const { return std::string_view(path).substr(path.rfind('/') + 1); }
    bool exists() const;
    explicit operator bool() const { return !path.empty(); }
    bool operator==(sprite const&) const = default;
};

namespace resources {

// The full path of a file under the assets folder, such as "localization/data.csv".
std::string locate(std::string_view file);
bool exists(std::string_view file);
std::optional<std::string> read(std::string_view file);

// Makes `read` and `exists` answer with this content, or as if the file were absent, until the runtime ends.
void substitute(std::string file, std::optional<std::string> content);

} // namespace resources

} // namespace engine
