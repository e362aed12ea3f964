#pragma once

#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string>

namespace velmora {

// The command line is not one that the program takes; the message says what is wrong with it.
class usage_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using option_handlers = std::map<std::string, std::function<void(std::string const& value)>>;

// Hands the value of each "--name VALUE" to its handler. Gives false when the arguments ask for help instead.
[[nodiscard]] bool read_command_line(std::span<char const* const> arguments, option_handlers const& handlers);

} // namespace velmora
