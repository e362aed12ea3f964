#pragma once

#include "common/date_time.h"
#include "common/fields_json.h"
#include "engine/xml.h"

#include <charconv>
#include <concepts>
#include <fmt/core.h>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

// Records as XML elements, through their field lists: a field is an element of its name, and a list holds "item"
// elements. As in JSON, an absent field keeps its default and an unknown one is ignored.
namespace fields_xml {

using fields_json::observable;

template <typename T>
engine::xml::element write(std::string_view name, const T& value)
{
    engine::xml::element result{std::string(name)};
    if constexpr (has_fields<T>) {
        value.fields([&](std::string_view key, const auto& field) { result.children.push_back(write(key, field)); });
    } else if constexpr (observable<T>) {
        result.children.push_back(write("data", value.data()));
    } else if constexpr (std::same_as<T, date_time>) {
        result.text = value.to_iso8601();
    } else if constexpr (std::is_enum_v<T>) {
        result.text = std::to_string(static_cast<int>(value));
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        result.text = fmt::format("{}", value);
    } else {
        for (const auto& item : value)
            result.children.push_back(write("item", item));
    }
    return result;
}

inline void require_readable(bool readable, const engine::xml::element& source)
{
    if (!readable)
        throw std::runtime_error(fmt::format("<{}> cannot hold \"{}\".", source.name, source.text));
}

template <typename T>
void read(const engine::xml::element& source, T& value);

template <typename T>
void read_child(const engine::xml::element& parent, std::string_view name, T& value)
{
    for (const auto& child : parent.children) {
        if (child.name == name)
            read(child, value);
    }
}

template <typename T>
void read(const engine::xml::element& source, T& value)
{
    const std::string& text = source.text;
    if constexpr (has_fields<T>) {
        value.fields([&](std::string_view key, auto& field) { read_child(source, key, field); });
    } else if constexpr (observable<T>) {
        auto data = value.data();
        read_child(source, "data", data);
        value.set(std::move(data));
    } else if constexpr (std::same_as<T, std::string>) {
        value = text;
    } else if constexpr (std::same_as<T, date_time>) {
        const auto time = date_time::parse_iso8601(text);
        require_readable(time.has_value(), source);
        value = *time;
    } else if constexpr (std::same_as<T, bool>) {
        require_readable(text == "true" || text == "false", source);
        value = text == "true";
    } else if constexpr (std::is_enum_v<T>) {
        int number = 0;
        read(source, number);
        value = static_cast<T>(number);
    } else if constexpr (std::is_arithmetic_v<T>) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        require_readable(error == std::errc() && end == text.data() + text.size(), source);
    } else {
        value.clear();
        for (const auto& item : source.children)
            read(item, value.emplace_back());
    }
}

} // namespace fields_xml
