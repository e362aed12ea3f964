#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class level { info, warning, error };

void write(level, std::string_view message);
inline void info(std::string_view message)
{
    write(level::info, message);
}
inline void warning(std::string_view message)
{
    write(level::warning, message);
}
inline void error(std::string_view message)
{
    write(level::error, message);
}

// Sends the lines elsewhere than to standard error, until the runtime ends.
void set_sink(std::function<void(level, std::string_view)> sink);

// A programming error that the game survives: an escaped exception or a layout's warning.
void fault(std::string_view message);

// Notes, without logging, that a text, sprite or sound was asked for and is not there.
void missing(std::string_view kind, std::string_view name);

// The distinct faults and missing things of this run. A driven run fails when there are any.
std::vector<std::string> const& problems();
void clear_problems();

} // namespace engine::log

namespace engine {

// Runs game code on behalf of the engine: an exception ends only that code.
template <typename Action>
void contain_faults(Action&& action)
{
    try {
        action();
    } catch (std::exception const& error) {
        log::fault(error.what());
    }
}

} // namespace engine
