#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace drive {

// A line of a script that cannot be read, or that did not get from the game what it asked for.
class script_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One line of a script. `expect QUERY = VALUE` is the query with `expected` filled in.
struct command {
    enum class verb { wait, await, tap, type, away, network, monkey, shot, text, visible, state, events, tree };

    verb action = verb::tree;
    std::string target; // A path, a file or a JSON pointer.
    std::string text;
    double amount = 0;
    bool on = false;
    std::optional<std::string> expected;
};

// Gives nothing for a blank line or a comment.
std::optional<command> parse_command(std::string_view line);

} // namespace drive
