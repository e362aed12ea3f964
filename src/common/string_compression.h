#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text to Base64 of one raw Deflate stream, and back.
namespace helpers::string_compression {

// Far above any real save, yet small enough that a hostile stream cannot exhaust the memory.
inline constexpr std::size_t max_decompressed_size = 64 * 1024 * 1024;

std::string compress(std::string_view text);

// Throws std::runtime_error for a text that is malformed, cut short or too large.
std::string decompress(std::string_view compressed_text);

} // namespace helpers::string_compression
