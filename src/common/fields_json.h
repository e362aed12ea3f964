#pragma once

#include "common/date_time.h"
#include "common/fields.h"
#include "common/helpers.h"
#include "common/variable.h"
#include "engine/outside_json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// The JSON form of records that list their fields. A record is an object with its keys in the listed order, an
// observable is {"data": value}, an enumeration is its number, and a date-time is ISO 8601 text.
namespace fields_json {

using json = nlohmann::ordered_json;

template <typename T>
concept observable = std::derived_from<T, variable<typename T::value_type>>;

template <typename T>
concept list = !std::same_as<T, std::string> && requires(T& items) { items.emplace_back(); };

namespace detail {

inline void require(bool is_met, const char* expected, const json& found)
{
    if (!is_met)
        throw std::invalid_argument(std::string("Expected ") + expected + " in JSON, but found a " + found.type_name());
}

// JSON has no infinity and no NaN, and one of them would make the whole text unreadable.
template <std::floating_point Number>
double finite(Number value)
{
    if (std::isfinite(value))
        return value;
    return std::min<double>(helpers::max_game_number, std::numeric_limits<Number>::max());
}

// A float widened as it is prints every digit of its binary value, 19.99 as 19.989999771118164. The shortest decimal
// that reads back as the same float, taken as a double, prints as that decimal. For a rare few that double rounds to
// another float, and the float is written in full.
inline double shortest_decimal(float value)
{
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
    double shortest = value;
    std::from_chars(text.data(), written.ptr, shortest);
    return static_cast<float>(shortest) == value ? shortest : value;
}

template <std::integral Integer>
Integer read_integer(const json& source)
{
    const bool fits = source.is_number_unsigned()
        ? std::in_range<Integer>(source.get<std::uint64_t>())
        : source.is_number_integer() && std::in_range<Integer>(source.get<std::int64_t>());
    require(fits, "a whole number in range", source);
    return source.get<Integer>();
}

} // namespace detail

template <typename T>
json write(const T& value)
{
    if constexpr (has_fields<T>) {
        // Growing an ordered object copies its members, so it gets its full size first.
        std::size_t count = 0;
        value.fields([&](std::string_view, const auto&) { ++count; });
        json::object_t members;
        members.reserve(count);
        value.fields([&](std::string_view name, const auto& field) { members.emplace_back(name, write(field)); });
        return json(std::move(members));
    } else if constexpr (observable<T>) {
        return json::object({{"data", write(value.data())}});
    } else if constexpr (list<T>) {
        json::array_t items;
        items.reserve(value.size());
        for (const auto& item : value)
            items.push_back(write(item));
        return json(std::move(items));
    } else if constexpr (std::same_as<T, date_time>) {
        return value.to_iso8601();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::same_as<T, float>) {
        return detail::shortest_decimal(static_cast<float>(detail::finite(value)));
    } else if constexpr (std::floating_point<T>) {
        return detail::finite(value);
    } else {
        return value;
    }
}

template <typename T>
void read(const json& source, T& value);

// A key that is absent or null leaves the field as it is.
template <typename T>
void read_member(const json& source, std::string_view name, T& field)
{
    detail::require(source.is_object(), "an object", source);
    if (const auto member = source.find(std::string(name)); member != source.end() && !member->is_null())
        read(*member, field);
}

// Fills the value from the JSON, ignoring unknown keys. A value of the wrong kind throws a std::exception.
template <typename T>
void read(const json& source, T& value)
{
    if constexpr (has_fields<T>) {
        value.fields([&](std::string_view name, auto& field) { read_member(source, name, field); });
    } else if constexpr (observable<T>) {
        auto data = value.data();
        read_member(source, "data", data);
        value.set(std::move(data));
    } else if constexpr (list<T>) {
        detail::require(source.is_array(), "an array", source);
        value.clear();
        // A null entry, like a null member, keeps the default of what it stands for.
        for (const auto& item : source) {
            auto& entry = value.emplace_back();
            if (!item.is_null())
                read(item, entry);
        }
    } else if constexpr (std::same_as<T, date_time>) {
        const auto time = date_time::parse_iso8601(source.get<std::string>());
        detail::require(time.has_value(), "a date and time", source);
        value = *time;
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(detail::read_integer<std::underlying_type_t<T>>(source));
    } else if constexpr (std::floating_point<T>) {
        constexpr double limit = std::numeric_limits<T>::max();
        value = static_cast<T>(std::clamp(source.get<double>(), -limit, limit));
    } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
        value = detail::read_integer<T>(source);
    } else {
        value = source.get<T>();
    }
}

// On one line unless an indent is given. Bytes that are not UTF-8 are replaced, so writing never fails.
template <typename T>
std::string to_text(const T& value, int indent = -1)
{
    return write(value).dump(indent, ' ', false, json::error_handler_t::replace);
}

// A text too deep or too large for any real record is refused before it is parsed, with a std::invalid_argument.
inline json parse(std::string_view text)
{
    return engine::outside_json::parse<json>(text);
}

template <typename T>
void from_text(std::string_view text, T& value)
{
    read(parse(text), value);
}

} // namespace fields_json
