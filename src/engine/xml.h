#pragma once

#include <string>
#include <string_view>
#include <vector>

// XML as a tree of elements that hold either a text or other elements. Attributes are ignored.
namespace engine::xml {

struct element {
    std::string name;
    std::string text;
    std::vector<element> children;
};

// Throws std::runtime_error for a text that XML cannot hold, such as one with control characters.
std::string write(element const& root, bool indented);

// Throws std::runtime_error for a document that is malformed or absurdly deep.
element read(std::string_view document);

} // namespace engine::xml
