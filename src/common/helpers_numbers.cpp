#include "common/helpers.h"

#include "common/decimal_number.h"
#include "common/text_format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace helpers {

namespace {

constexpr double smallest_named_amount = 1e6;
constexpr double smallest_amount_without_decimals = 1000;
constexpr int small_amount_decimals = 2;
constexpr int mantissa_digits = 6;
constexpr int mantissa_decimals = 3;
constexpr int group_size = 3;
constexpr int max_dividers = 6;

constexpr std::array<std::string_view, 10> unit_prefixes
    = {"", "un", "duo", "tre", "quattuor", "quin", "sex", "septen", "octo", "novem"};
constexpr std::array<std::string_view, 10> tens_names = {"illion", "decillion", "vigintillion", "trigintillion",
    "quadragintillion", "quinquagintillion", "sexagintillion", "septuagintillion", "octogintillion", "nonagintillion"};
constexpr std::array<std::string_view, 3> hundreds_names = {"", "centillion", "ducentillion"};
constexpr std::array<std::string_view, 10> short_prefixes
    = {"", "m", "b", "tr", "quadr", "quint", "sext", "sept", "oct", "non"};

std::string written_out(double value)
{
    const std::string text
        = to_text(value, std::abs(value) < smallest_amount_without_decimals ? small_amount_decimals : 0);
    return text.find('.') == std::string::npos ? add_number_dividers(text, ",") : text;
}

} // namespace

number_and_name get_number_and_name(double value, bool scientific_notation)
{
    value = clamped(value);
    if (value < smallest_named_amount)
        return {written_out(value), ""};

    decimal_number number(value);
    number.round_to_digits(mantissa_digits);
    const int power = number.exponent() - number.exponent() % group_size;
    number.divide_by_power_of_10(power);
    number.round_to_decimals(mantissa_decimals);
    return {number.to_plain_text(), get_name_by_power_of_10(power, scientific_notation)};
}

std::string get_number_and_name_as_string(double value, bool scientific_notation)
{
    auto [text, name] = get_number_and_name(value, scientific_notation);
    if (!name.empty())
        text.append(1, ' ').append(name);
    return std::move(text);
}

std::string to_game_string(double value, bool scientific_notation)
{
    return get_number_and_name_as_string(value, scientific_notation);
}

std::string get_name_as_string(double value)
{
    return get_number_and_name(value, false).m_name;
}

std::string get_name_by_power_of_10(int power, bool scientific_notation)
{
    if (scientific_notation)
        return 'E' + std::to_string(power);
    if (power < 2 * group_size)
        return "";

    // A million is rank 1, a billion rank 2, a centillion rank 100.
    const auto rank = static_cast<std::size_t>(power / group_size - 1);
    if (rank < 10)
        return std::string(short_prefixes[rank]).append(tens_names[0]);
    if (rank < 100)
        return std::string(unit_prefixes[rank % 10]).append(tens_names[rank / 10]);
    if (rank / 100 < hundreds_names.size())
        return std::string(unit_prefixes[rank % 10]).append(hundreds_names[rank / 100]);
    return "";
}

void get_number_and_power_of_10(double value, double& number, double& power, int num_digits)
{
    decimal_number mantissa(clamped(value));
    mantissa.round_to_digits(num_digits + 1);
    const int exponent = std::max(mantissa.exponent(), 0);
    mantissa.divide_by_power_of_10(exponent);
    number = mantissa.to_double();
    power = exponent;
}

number_and_power get_number_and_power_of_10(double value)
{
    number_and_power split;
    get_number_and_power_of_10(value, split.number, split.power, mantissa_decimals);
    split.number_str_with_10 = to_text(split.number) + "*10";
    split.power_str = to_text(static_cast<int>(split.power));
    return split;
}

void get_string_number_and_power_of_10(double value, std::string& out_value, std::string& out_power)
{
    number_and_power split = get_number_and_power_of_10(value);
    out_value = std::move(split.number_str_with_10);
    out_power = std::move(split.power_str);
}

std::string get_formated_number(double value)
{
    return get_number_and_power_of_10(value).number_str_with_10;
}

std::string get_formated_power_of_10(double value)
{
    return get_number_and_power_of_10(value).power_str;
}

std::string add_number_dividers(std::string value, std::string_view divider)
{
    const std::size_t first_digit = value.starts_with('-') ? 1 : 0;
    std::size_t position = value.size();
    for (int count = 0; count < max_dividers && position > first_digit + group_size; ++count) {
        position -= group_size;
        value.insert(position, divider);
    }
    return value;
}

std::string get_last_word_dot_separated(std::string_view value)
{
    const std::size_t dot = value.rfind('.');
    return std::string(dot == std::string_view::npos || dot == 0 ? value : value.substr(dot + 1));
}

} // namespace helpers
