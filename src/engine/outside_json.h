#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// The one gate for JSON texts that come from outside the game: the stored save, a cloud copy, remote values and the
// answers of services. The JSON library reads and frees a deep document without recursion, but copies and writes it
// recursively, so a text nested far deeper than any real document would overflow the stack later on. Such a text,
// and one far larger than any real document, is refused before it is parsed.
namespace engine::outside_json {

// A real save is a few dozen kilobytes. Every save writes the whole document, and one of this size still takes only a
// part of a frame.
inline constexpr std::size_t max_size = std::size_t{256} * 1024;
// A real document nests six levels deep.
inline constexpr int max_depth = 64;

// Why the text is refused, or nothing when it may be parsed. Counts only brackets outside strings, so a text that is
// not JSON at all passes, for the parser to reject.
std::optional<std::string> refusal(std::string_view text, std::size_t size_limit = max_size);

// Throws std::invalid_argument for a refused text, and the library's exception for one that is not JSON.
template <typename Json = nlohmann::json>
Json parse(std::string_view text, std::size_t size_limit = max_size)
{
    if (auto const why = refusal(text, size_limit))
        throw std::invalid_argument(*why);
    return Json::parse(text);
}

// A refused text, like one that is not JSON, reads as a discarded value.
template <typename Json = nlohmann::json>
Json parse_or_discarded(std::string_view text, std::size_t size_limit = max_size)
{
    if (refusal(text, size_limit))
        return Json(Json::value_t::discarded);
    return Json::parse(text, nullptr, false);
}

} // namespace engine::outside_json
