#pragma once

#include "common/text_format.h"
#include "engine/log.h"

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The game's log. Everything goes to the engine's log, and texts are also kept for the in-game viewer while the
// show_log tunable is on.
namespace debug {

// Keeps a line for the viewer, if show_log is on.
void add_log(std::string_view text);
const std::vector<std::string>& lines();

// Tells the log where to read show_log. Until then it counts as off.
void set_show_log_source(std::function<bool()> show_log);

template <typename T>
void write_and_keep(engine::log::level severity, const T& message)
{
    if constexpr (std::convertible_to<T, std::string_view>) {
        engine::log::write(severity, message);
        add_log(message);
    } else {
        engine::log::write(severity, to_text(message));
    }
}

void log(const auto& message)
{
    write_and_keep(engine::log::level::info, message);
}
void warning(const auto& message)
{
    write_and_keep(engine::log::level::warning, message);
}
void error(const auto& message)
{
    write_and_keep(engine::log::level::error, message);
}

// Stands out in green, and is never kept for the viewer.
void bright_log(const auto& message)
{
    engine::log::info(format_text("<color=#00FF00>{0}</color>", message));
}

} // namespace debug
