/*
 * Declares an owner of running commands, each stored beside two optional callbacks for its start
 * and its finish.
 */
#pragma once

#include "common/commands/command.h"

#include <functional>
#include <memory>
#include <vector>

namespace commands {

// Advances all its commands together. Callbacks may push further commands.
class command_processor {
public:
    using on_command_callback = std::function<void()>;

    virtual ~command_processor() = default;

    // Takes ownership of the command. A callback left out is an empty std::function, which throws
    // when called, so it must be tested first.
    void push_command(std::unique_ptr<command> work, on_command_callback on_command_started_callback = {},
        on_command_callback on_command_finished_callback = {});
    virtual void tick(float dt);

private:
    struct command_holder {
        std::unique_ptr<command> m_command;
        on_command_callback m_on_command_started_callback;
        on_command_callback m_on_command_finished_callback;
    };

    void remove_finished();

    // A push from a callback may reallocate this vector, so no reference to a holder may be relied
    // on after a callback.
    std::vector<command_holder> m_commands;
};

} // namespace commands
