#pragma once

#include "engine/outside_json.h"

#include <cstddef>
#include <string>
#include <string_view>

// Text to Base64 of one raw Deflate stream, and back.
namespace helpers::string_compression {

// What it holds is a save, which could not be read if it were longer; a hostile stream stops here, not in the memory.
inline constexpr std::size_t max_decompressed_size = engine::outside_json::max_size;

std::string compress(std::string_view text);

// Throws std::runtime_error for a text that is malformed, cut short or too large.
std::string decompress(std::string_view compressed_text);

} // namespace helpers::string_compression
