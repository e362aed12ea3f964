/*
 * Tests the limits of depth and length that a text from outside has to meet before it is parsed.
 * refusal gives a reason or nothing, parse throws on a refused text, and parse_or_discarded
 * returns a discarded value instead.
 */
#include "engine/outside_json.h"

#include <gmock/gmock.h>

namespace {

namespace outside_json = engine::outside_json;

std::string nested(int depth, std::string_view inside = "")
{
    return std::string(depth, '[') + std::string(inside) + std::string(depth, ']');
}

TEST(outside_json, only_brackets_outside_strings_count_towards_the_depth)
{
    const int limit = outside_json::max_depth;
    const std::string deep_in_a_string = "[\"" + std::string(100, '[') + "\"]";
    // The text begins ["\"{{{ and a scan that took the escaped quote for the end of the string
    // would count the braces.
    const std::string escaped_quote = "[\"\\\"" + std::string(100, '{') + "\"]";
    // Objects count as levels too, so braces around nested(limit) make limit + 1. Stray closing
    // brackets add no depth, and bad grammar is no ground for refusal.
    const struct {
        std::string text;
        bool is_refused;
    } cases[] = {
        {nested(limit), false},
        {nested(limit + 1), true},
        {"{\"a\":" + nested(limit - 1) + "}", false},
        {"{\"a\":" + nested(limit) + "}", true},
        {nested(limit - 1, "{}"), false},
        {deep_in_a_string, false},
        {escaped_quote, false},
        {"[\"\\\\\"" + nested(limit) + "]", true}, // The string ends after an escaped backslash.
        {std::string(100000, ']') + nested(limit), false},
        {"not json at all", false},
    };
    for (const auto& [text, is_refused] : cases)
        EXPECT_EQ(outside_json::refusal(text).has_value(), is_refused) << text.substr(0, 80);
}

TEST(outside_json, a_text_longer_than_any_real_document_is_refused_before_it_is_parsed)
{
    // Two brackets and max_size - 2 blanks make exactly max_size bytes; the blank inserted below
    // is the first byte too many.
    std::string text = "[" + std::string(outside_json::max_size - 2, ' ') + "]";
    EXPECT_FALSE(outside_json::refusal(text));
    EXPECT_TRUE(outside_json::parse(text).is_array());
    text.insert(1, " ");
    EXPECT_THAT(outside_json::refusal(text).value_or(""), testing::HasSubstr("bytes long"));
    EXPECT_THROW(outside_json::parse(text), std::invalid_argument);
    EXPECT_TRUE(outside_json::parse_or_discarded(text).is_discarded());
    // A caller's own limit replaces the usual one, and a text of just that length passes.
    EXPECT_FALSE(outside_json::refusal(text, text.size()));
}

TEST(outside_json, a_deep_text_never_reaches_the_parser)
{
    const auto deep = nested(200000);
    EXPECT_THROW(outside_json::parse<nlohmann::ordered_json>(deep), std::invalid_argument);
    EXPECT_TRUE(outside_json::parse_or_discarded(deep).is_discarded());
    // Within both limits, so here it is the parser that fails, with the same outcome for the
    // caller.
    EXPECT_TRUE(outside_json::parse_or_discarded("{broken").is_discarded());
    EXPECT_EQ(outside_json::parse(nested(3, "1")).dump(), "[[[1]]]");
}

} // namespace
