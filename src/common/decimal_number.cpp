/*
 * Keeps a number as a digit string, a sign and the power of ten of the first digit. Rounding and
 * scaling work on these directly, without binary arithmetic.
 */
#include "common/decimal_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

decimal_number::decimal_number(double finite_value, int significant_digits)
    : m_negative(finite_value < 0)
{
    std::array<char, 32> buffer{};
    // At least two digits are printed, because with one there would be no point and the offsets
    // below would be wrong.
    const int decimals = std::clamp(significant_digits, 2, double_digits) - 1;
    const char* const end = std::to_chars(
        buffer.data(), buffer.data() + buffer.size(), std::abs(finite_value), std::chars_format::scientific, decimals)
                                .ptr;

    // The buffer now reads "d.ddde+xx".
    const char* const exponent_sign = buffer.data() + decimals + 3;
    m_digits.assign(1, buffer[0]).append(buffer.data() + 2, static_cast<std::size_t>(decimals));
    // std::from_chars accepts a minus but no plus, so a plus is stepped over.
    std::from_chars(*exponent_sign == '+' ? exponent_sign + 1 : exponent_sign, end, m_exponent);
    drop_trailing_zeros();
}

void decimal_number::round_to_digits(int significant_digits)
{
    if (significant_digits >= std::ssize(m_digits))
        return;
    const auto kept = static_cast<std::size_t>(std::max(significant_digits, 0));
    // With no digits kept, the first one still decides: 0.07 to one decimal becomes 0.1. A
    // negative count always gives zero.
    const bool round_up = significant_digits >= 0 && m_digits[kept] >= '5';
    m_digits.resize(kept);
    if (!round_up)
        return drop_trailing_zeros();

    // Nines at the end carry over: 19.96 to three digits is cut to "199", then becomes "2" with
    // the same exponent, so 20. If all were nines, a single 1 moves up one place.
    m_digits.erase(m_digits.find_last_not_of('9') + 1);
    if (m_digits.empty()) {
        m_digits = "1";
        ++m_exponent;
    } else {
        ++m_digits.back();
    }
}

void decimal_number::divide_by_power_of_10(int power)
{
    if (!m_digits.empty())
        m_exponent -= power;
}

double decimal_number::to_double() const
{
    // The added zero keeps the text readable when there are no digits.
    const std::string text = "0." + m_digits + "0e" + std::to_string(m_exponent + 1);
    double magnitude = 0;
    std::from_chars(text.data(), text.data() + text.size(), magnitude);
    return m_negative ? -magnitude : magnitude;
}

std::string decimal_number::to_plain_text(int min_decimals) const
{
    const int count = static_cast<int>(m_digits.size());
    // For 12.35 the exponent is 1 and the count 4, so the last place is -2, the hundredths.
    const int last_place = std::min({0, -min_decimals, m_exponent - count + 1});
    std::string text = m_negative ? "-" : "";
    for (int place = std::max(m_exponent, 0); place >= last_place; --place) {
        if (place == -1)
            text += '.';
        const int index = m_exponent - place;
        text += index >= 0 && index < count ? m_digits[static_cast<std::size_t>(index)] : '0';
    }
    return text;
}

void decimal_number::drop_trailing_zeros()
{
    m_digits.erase(m_digits.find_last_not_of('0') + 1);
    // Zero loses its sign, so a small negative number rounded away does not show as "-0".
    if (m_digits.empty()) {
        m_exponent = 0;
        m_negative = false;
    }
}
