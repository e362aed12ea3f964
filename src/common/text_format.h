#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

// Values as text, the same in every locale.

// The general form: at most 15 significant digits (7 for a float) and no trailing zeros; "1.235", "1E+15", "1E-05".
std::string to_text(double value);
std::string to_text(float value);

// At most that many decimals, without trailing zeros: "12.35", "7".
std::string to_text(double value, int max_decimals);

// Exactly that many decimals: "7.00".
std::string to_fixed_text(double value, int decimals);

template <std::integral T>
std::string to_text(T value)
{
    if constexpr (std::same_as<T, bool>)
        return value ? "True" : "False";
    else
        return std::to_string(value);
}

inline std::string to_text(std::string_view text)
{
    return std::string(text);
}

template <typename T>
    requires requires(const T& value) { value.to_string(); }
std::string to_text(const T& value)
{
    return value.to_string();
}

// Replaces "{0}", "{1}" and so on by the texts, and "{{" and "}}" by single braces. Patterns come from translated
// tables, so whatever else stands in braces is left as it is instead of being an error.
std::string fill_placeholders(std::string_view pattern, std::initializer_list<std::string> texts);

// The same for any values that to_text takes.
std::string format_text(std::string_view pattern, const auto&... values)
{
    return fill_placeholders(pattern, {to_text(values)...});
}
