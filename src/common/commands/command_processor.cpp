#include "common/commands/command_processor.h"

#include <utility>

namespace commands {

void command_processor::push_command(std::unique_ptr<command> work, on_command_callback on_command_started_callback,
    on_command_callback on_command_finished_callback)
{
    m_commands.push_back(
        {std::move(work), std::move(on_command_started_callback), std::move(on_command_finished_callback)});
}

void command_processor::tick(float dt)
{
    // By index, because a push from a callback moves the holders.
    for (std::size_t i = 0; i < m_commands.size(); ++i) {
        if (const auto on_started = std::exchange(m_commands[i].m_on_command_started_callback, nullptr))
            on_started();
        m_commands[i].m_command->tick(dt);
    }
    remove_finished();
}

void command_processor::remove_finished()
{
    // Commands pushed from here on have not started yet, so they wait for the next tick.
    std::size_t i = 0;
    for (std::size_t ticked = m_commands.size(); ticked > 0; --ticked) {
        if (!m_commands[i].m_command->finished()) {
            ++i;
            continue;
        }
        const command_holder done = std::move(m_commands[i]);
        m_commands.erase(m_commands.begin() + static_cast<std::ptrdiff_t>(i));
        if (done.m_on_command_finished_callback)
            done.m_on_command_finished_callback();
    }
}

} // namespace commands
