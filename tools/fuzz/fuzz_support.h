#pragma once

#include "common/fields_json.h"
#include "engine/log.h"
#include "engine/runtime.h"

#include <cmath>
#include <concepts>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// What the fuzz targets share: a way to report a broken promise as a crash, so that the fuzzer keeps the input.
namespace velmora::fuzz {

[[noreturn]] inline void fault(std::string_view what)
{
    std::fprintf(stderr, "FAULT: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

// A silent engine, made at the first call and kept to the end of the process: its teardown needs the engine's own
// process-wide objects, which are gone by then.
inline engine::runtime& quiet_engine()
{
    static engine::runtime* const runtime = [] {
        auto* const made = new engine::runtime;
        engine::log::set_sink([](engine::log::level, std::string_view) {});
        return made;
    }();
    return *runtime;
}

inline void require(bool is_met, std::string_view what)
{
    if (!is_met)
        fault(what);
}

// The name of the first field of the record that holds NaN, or an empty text.
template <typename T>
std::string field_holding_nan(const T& value, std::string_view name = "")
{
    std::string found;
    if constexpr (has_fields<T>) {
        value.fields([&](std::string_view field_name, const auto& field) {
            if (found.empty())
                found = field_holding_nan(field, field_name);
        });
    } else if constexpr (fields_json::observable<T>) {
        found = field_holding_nan(value.data(), name);
    } else if constexpr (fields_json::list<T>) {
        for (const auto& item : value) {
            if (found.empty())
                found = field_holding_nan(item, name);
        }
    } else if constexpr (std::floating_point<T>) {
        if (std::isnan(value))
            found = name;
    }
    return found;
}

} // namespace velmora::fuzz
