/*
 * Writes numbers as text and fills texts into patterns. Floating-point values take one of two
 * ways: the general form, which chooses between plain and exponent notation by magnitude, or
 * rounding to a number of decimals. Both turn away NaN and the infinities before building a
 * decimal number. Filling a pattern is a separate left-to-right scan that works on finished texts.
 */
#include "common/text_format.h"

#include "common/decimal_number.h"

#include <charconv>
#include <cmath>
#include <fmt/core.h>

namespace {

constexpr int lowest_plain_exponent = -4;

std::string non_finite_text(double value)
{
    if (std::isnan(value))
        return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

std::string general_text(double value, int significant_digits)
{
    if (!std::isfinite(value))
        return non_finite_text(value);
    decimal_number number(value, significant_digits);
    const int exponent = number.exponent();
    // With 15 digits, 1234.5 has the exponent 3 and stays plain, while 1E+15 (exponent 15) and
    // 0.00001 (exponent -5) take the other form.
    if (exponent >= lowest_plain_exponent && exponent < significant_digits)
        return number.to_plain_text();
    // Moves the point behind the first digit: 1.5e20 becomes "1.5" and "E+20". The width of three
    // counts the sign, so -5 is written as "-05".
    number.divide_by_power_of_10(exponent);
    return fmt::format("{}E{:+03}", number.to_plain_text(), exponent);
}

std::string rounded_text(double value, int min_decimals, int max_decimals)
{
    if (!std::isfinite(value))
        return non_finite_text(value);
    decimal_number number(value);
    number.round_to_decimals(max_decimals);
    return number.to_plain_text(min_decimals);
}

// The text that the placeholder at the start of the pattern asks for, or null when no such placeholder stands there.
const std::string* leading_placeholder(std::string_view pattern, std::initializer_list<std::string> texts)
{
    // The result points into `texts` and is valid only as long as that list is.
    if (!pattern.starts_with('{'))
        return nullptr;
    const char* const end = pattern.data() + pattern.size();
    std::size_t index = 0;
    const auto [after_index, error] = std::from_chars(pattern.data() + 1, end, index);
    // An unsigned index accepts neither sign nor space, so "{-1}" and "{ 0}" are no placeholders.
    // The end must be ruled out before the character there is read.
    if (error != std::errc() || after_index == end || *after_index != '}' || index >= texts.size())
        return nullptr;
    return texts.begin() + index;
}

} // namespace

std::string to_text(double value)
{
    return general_text(value, decimal_number::double_digits);
}

std::string to_text(float value)
{
    return general_text(value, decimal_number::float_digits);
}

std::string to_text(double value, int max_decimals)
{
    return rounded_text(value, 0, max_decimals);
}

std::string to_fixed_text(double value, int decimals)
{
    return rounded_text(value, decimals, decimals);
}

std::string fill_placeholders(std::string_view pattern, std::initializer_list<std::string> texts)
{
    std::string result;
    // "{0} of {{x}}" with "5" gives "5 of {x}". Inserted texts are not scanned again, so a "{1}"
    // inside one of them stays as it is.
    while (!pattern.empty()) {
        if (const std::string* text = leading_placeholder(pattern, texts)) {
            result += *text;
            pattern.remove_prefix(pattern.find('}') + 1);
        } else {
            result += pattern.front();
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return result;
}
