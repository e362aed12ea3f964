#pragma once

#include "common/date_time.h"
#include "common/time_span.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

// Amounts and durations as the player reads them, Unix time, and random draws.
namespace helpers {

inline constexpr double max_game_number = 1e307;
inline constexpr date_time unix_epoch(date_time::unix_epoch_ticks);

// An amount in the current format: "1.235" and "million". The name is empty below one million.
struct number_and_name {
    std::string m_number;
    std::string m_name;
};

// An amount in the old format: "1.235*10" with the exponent "6".
struct number_and_power {
    double number = 0;
    double power = 0;
    std::string number_str_with_10;
    std::string power_str;
};

// Keeps an amount finite: anything above the largest amount, either infinity and NaN become the largest amount.
constexpr double clamp_big_number(double value)
{
    return value <= max_game_number && value >= std::numeric_limits<double>::lowest() ? value : max_game_number;
}
constexpr double clamped(double value)
{
    return clamp_big_number(value);
}

number_and_name get_number_and_name(double value, bool scientific_notation);
std::string get_number_and_name_as_string(double value, bool scientific_notation = false);
std::string to_game_string(double value, bool scientific_notation = false);
std::string get_name_as_string(double value);
std::string get_name_by_power_of_10(int power, bool scientific_notation);

void get_number_and_power_of_10(double value, double& number, double& power, int num_digits = 3);
number_and_power get_number_and_power_of_10(double value);
void get_string_number_and_power_of_10(double value, std::string& out_value, std::string& out_power);
std::string get_formated_number(double value);
std::string get_formated_power_of_10(double value);

// Puts the divider between groups of three digits of a whole number.
std::string add_number_dividers(std::string value, std::string_view divider = " ");
std::string get_last_word_dot_separated(std::string_view value);

// "1d 0h", "1h 2m", "59s". The number of values matters only between one hour and one day.
std::string seconds_to_formated_time(std::int64_t seconds, int num_values = 2);
std::string to_string_dhms(time_span value, int num_values = 2);

// Unix seconds, rounded to the nearest with halves going to the even second.
std::int64_t to_long_in_seconds(date_time time);
inline std::int64_t to_long(date_time time)
{
    return to_long_in_seconds(time);
}

// Milliseconds since local midnight, for timing in log lines.
int get_time_in_ms();

// An empty or reversed range gives its minimum.
int random(int inclusive_min, int exclusive_max);
float random(float inclusive_min, float inclusive_max);

constexpr bool is_valid_store()
{
    return true;
}

} // namespace helpers
