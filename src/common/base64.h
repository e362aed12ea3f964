#pragma once

#include <string>
#include <string_view>

// Standard Base64 with padding and no line breaks.
namespace base64 {

std::string encode(std::string_view bytes);

// Skips white space, and throws std::runtime_error for any other text that is not Base64.
std::string decode(std::string_view text);

} // namespace base64
