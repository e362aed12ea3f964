/*
 * Judges a JSON text by its length and then by one pass over its brackets, without parsing it.
 */
#include "engine/outside_json.h"

#include <fmt/format.h>

namespace engine::outside_json {

std::optional<std::string> refusal(std::string_view text, std::size_t size_limit)
{
    if (text.size() > size_limit)
        return fmt::format(
            "The JSON text is {} bytes long, more than the {} that any real document needs", text.size(), size_limit);

    int depth = 0;
    bool in_string = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        char const letter = text[at];
        if (in_string) {
            // Skips the escaped character, so that the quote in \" does not end the string.
            if (letter == '\\')
                ++at;
            else if (letter == '"')
                in_string = false;
        } else if (letter == '"') {
            in_string = true;
        } else if (letter == '[' || letter == '{') {
            // The 64th open level passes and the 65th is refused.
            if (++depth > max_depth)
                return fmt::format(
                    "The JSON text nests deeper than the {} levels that any real document needs", max_depth);
        } else if ((letter == ']' || letter == '}') && depth > 0) {
            // Stops at zero, or a leading "]]]" would let three more levels through.
            --depth;
        }
    }
    return std::nullopt;
}

} // namespace engine::outside_json
