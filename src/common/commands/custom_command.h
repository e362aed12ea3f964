/*
 * Adapts two callables to the command interface, so a small piece of work needs no class of its
 * own.
 */
#pragma once

#include "common/commands/command.h"

#include <functional>
#include <utility>

namespace commands {

// A command made of two callbacks, either of which may be absent.
class custom_command : public command {
public:
    custom_command(std::function<void(float)> on_command_tick_callback, std::function<bool()> on_command_finished)
        : m_on_command_tick_callback(std::move(on_command_tick_callback))
        , m_on_command_finished(std::move(on_command_finished))
    {
    }

    void tick(float dt) override
    {
        if (m_on_command_tick_callback)
            m_on_command_tick_callback(dt);
    }

    // Without a finish callback the command counts as finished whenever it is asked, even if it
    // has a tick callback. Otherwise the callback is asked anew each time.
    bool finished() const override { return !m_on_command_finished || m_on_command_finished(); }

private:
    std::function<void(float)> m_on_command_tick_callback;
    std::function<bool()> m_on_command_finished;
};

} // namespace commands
