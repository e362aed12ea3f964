#pragma once

#include <string>

// A finite number as decimal digits. Every number that the player reads is rounded in this form, half away from
// zero, so that 12.345 shows as 12.35 although the nearest double lies just below it.
class decimal_number {
public:
    static constexpr int double_digits = 15;
    static constexpr int float_digits = 7;

    explicit decimal_number(double finite_value, int significant_digits = double_digits);

    // The power of ten of the first digit; 0 for zero.
    int exponent() const { return m_exponent; }

    void round_to_digits(int significant_digits);
    void round_to_decimals(int decimals) { round_to_digits(m_exponent + 1 + decimals); }
    void divide_by_power_of_10(int power);

    double to_double() const;

    // All the digits with no exponent; zeros follow the point only as far as min_decimals asks.
    std::string to_plain_text(int min_decimals = 0) const;

private:
    void drop_trailing_zeros();

    // Has no trailing zeros, and is empty for zero.
    std::string m_digits;
    int m_exponent = 0;
    bool m_negative = false;
};
