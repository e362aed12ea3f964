/*
 * Pins down the exact text the game shows for numbers, patterns and small labels. Most tests walk
 * a table of values and expected texts chosen around the points where the form changes: a rounding
 * carry, the step to the next name, the ends of the range, and values that are not finite.
 */
#include "common/helpers.h"
#include "common/sprite_in_text.h"
#include "common/text_format.h"

#include <gtest/gtest.h>
#include <limits>
#include <set>

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

struct number_case {
    double value;
    const char* text;
};

TEST(formatting, amounts_are_rounded_grouped_and_named)
{
    // Below 1000 two decimals are kept, then whole grouped numbers, then names with three
    // decimals. 999999.5 stays in the grouped form although it rounds to a million, while
    // 999999600 moves on to "1 billion". 1234495.1 shows rounding in two steps: 1.2344951 becomes
    // 1.2345 and then 1.235, where a single step would give 1.234. Infinities and NaN get the text
    // of the cap, 1e307.
    const number_case cases[] = {{0, "0"}, {0.004, "0"}, {-0.004, "0"}, {0.005, "0.01"}, {0.5, "0.5"},
        {12.345, "12.35"}, {999.994, "999.99"}, {999.995, "1,000"}, {1234.5, "1,235"}, {123456, "123,456"},
        {999999.5, "1,000,000"}, {1e6, "1 million"}, {1234567, "1.235 million"}, {12345678, "12.346 million"},
        {123456789, "123.457 million"}, {1234449.6, "1.234 million"}, {1234495.1, "1.235 million"},
        {999999600, "1 billion"}, {1.5e33, "1.5 decillion"}, {1e303, "1 centillion"}, {1e307, "10 uncentillion"},
        {1e308, "10 uncentillion"}, {infinity, "10 uncentillion"}, {-infinity, "10 uncentillion"},
        {not_a_number, "10 uncentillion"}, {-123, "-123"}, {-1234.5, "-1,235"}, {-123456, "-123,456"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(helpers::to_game_string(value), text) << value;

    // The second argument replaces the name by its exponent, so it changes nothing below a
    // million.
    EXPECT_EQ(helpers::to_game_string(12345678, true), "12.346 E6");
    EXPECT_EQ(helpers::to_game_string(123456, true), "123,456");
}

TEST(formatting, every_magnitude_has_a_name_of_its_own)
{
    // Powers without a name, such as 3, 903 or a negative one, give an empty text.
    const std::pair<int, const char*> cases[] = {{3, ""}, {9, "billion"}, {30, "nonillion"}, {36, "undecillion"},
        {45, "quattuordecillion"}, {84, "septenvigintillion"}, {300, "novemnonagintillion"}, {312, "trecentillion"},
        {903, ""}, {std::numeric_limits<int>::min(), ""}};
    for (const auto& [power, name] : cases)
        EXPECT_EQ(helpers::get_name_by_power_of_10(power, false), name);

    std::set<std::string> names;
    // Power 3 puts the empty text into the set first, so a later power that lacks a name fails
    // just as a repeated name does.
    for (int power = 3; power <= 312; power += 3)
        EXPECT_TRUE(names.insert(helpers::get_name_by_power_of_10(power, false)).second) << power;
}

TEST(formatting, the_old_format_never_has_a_negative_exponent)
{
    // The first function's text ends in "*10", to which the test adds the exponent. Both must
    // agree on rounding: 9.9996 becomes 10, so it is shown as 1 with exponent 1. Below 1 the
    // exponent stays 0 and the number itself gets small.
    const number_case cases[] = {{1234567, "1.235*10^6"}, {100, "1*10^2"}, {9.9996, "1*10^1"}, {0.5, "0.5*10^0"},
        {0.012345, "0.01235*10^0"}, {0, "0*10^0"}, {-250, "-2.5*10^2"}, {infinity, "1*10^307"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(helpers::get_formated_number(value) + '^' + helpers::get_formated_power_of_10(value), text);
}

TEST(formatting, the_general_form_hides_binary_noise_and_turns_scientific_at_the_ends)
{
    // The sum 0.1 + 0.2 is slightly above 0.3 in binary, which 15 digits hide. Plain notation runs
    // from 0.0001 up to 15 whole digits.
    const number_case cases[] = {{0.1 + 0.2, "0.3"}, {-0.0, "0"}, {1000, "1000"}, {999999999999999, "999999999999999"},
        {1e15, "1E+15"}, {0.0001, "0.0001"}, {1e-5, "1E-05"}, {-1.5e300, "-1.5E+300"}, {not_a_number, "NaN"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(to_text(value), text);

    // A float must be shown with its own precision; widened to double it would have further
    // digits.
    EXPECT_EQ(to_text(0.99f), "0.99");
    // Trailing zeros are kept here, unlike in the general form.
    EXPECT_EQ(to_fixed_text(6.995, 2), "7.00");
}

TEST(formatting, a_malformed_pattern_is_shown_as_it_stands)
{
    // The second argument is itself "{0}", which shows that inserted text is not scanned again.
    // Doubled braces stand for one. An index that is out of range, negative, missing, not a number
    // or too large to hold leaves its braces in place.
    const std::pair<const char*, const char*> cases[]
        = {{"{1} x{0}{0}", "{0} x2.52.5"}, {"{{{0}}}", "{2.5}"}, {"{2} {-1} {} {x} {0", "{2} {-1} {} {x} {0"},
            {"}{", "}{"}, {"{99999999999999999999}", "{99999999999999999999}"}};
    for (const auto& [pattern, text] : cases)
        EXPECT_EQ(format_text(pattern, 2.5, "{0}"), text);

    EXPECT_EQ(format_text("{0} {1} {2}", true, 12345, time_span::from_days(1)), "True 12345 1.00:00:00");
}

TEST(formatting, small_text_helpers)
{
    // A single leading digit joins the next group, so 22 digits begin with a group of four.
    EXPECT_EQ(helpers::add_number_dividers("1234567890123456789012"), "1234 567 890 123 456 789 012");
    EXPECT_EQ(helpers::get_last_word_dot_separated("a.b.c"), "c");
    // A dot in first place does not count as a separator.
    EXPECT_EQ(helpers::get_last_word_dot_separated(".c"), ".c");
    // Each component is limited to 0 to 1 and scaled to 255: -1 gives 00, 0.5 gives 80 and 2 gives
    // FF. The alpha value does not appear.
    EXPECT_EQ(
        sprite_in_text::get_energy_colorized({-1, 0.5f, 2, 0.5f}), R"(<sprite="energy" name="energy" color=#0080FF>)");
}

} // namespace
