#pragma once

#include <string>

namespace engine {

// Lower case for addresses, identifiers and names from tables. Unlike std::tolower it ignores the process locale, in
// some of which a capital I has no lower case of one byte and stays as it is.
inline std::string ascii_lower(std::string text)
{
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
    }
    return text;
}

} // namespace engine
