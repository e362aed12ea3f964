/*
 * Walks the arguments in pairs of name and value and calls the handler registered for each name.
 * Handlers run at once, so those of earlier options have already run when a later one throws.
 */
#include "game/command_line.h"

namespace velmora {

bool read_command_line(std::span<char const* const> arguments, option_handlers const& handlers)
{
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        std::string const name = *argument;
        if (name == "--help" || name == "-h")
            return false;

        auto const handler = handlers.find(name);
        if (handler == handlers.end())
            throw usage_error("unknown option \"" + name + "\"");
        // The argument after a known option is its value whatever it looks like: "--profile
        // --help" passes "--help" on as the folder.
        ++argument;
        if (argument == arguments.end() || **argument == '\0')
            throw usage_error(name + " needs a value");
        handler->second(*argument);
    }
    return true;
}

} // namespace velmora
