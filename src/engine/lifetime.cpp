/*
 * Marks owners as dead, and keeps the actions that take the runtime down in reverse order of
 * registration.
 */
#include "engine/lifetime.h"

#include "engine/detail/frame_loop.h"

#include <fmt/format.h>
#include <stdexcept>
#include <vector>

namespace engine {

namespace {

std::vector<std::function<void()>>& shutdown_actions()
{
    // A plain static, since process_wide itself registers here and could not hold this list.
    static std::vector<std::function<void()>> actions;
    return actions;
}

} // namespace

owner::~owner()
{
    // Cleared first, so that guards and refs already read as absent while the orphaned routines
    // end.
    m_lifetime->alive = false;
    if (m_lifetime->coroutine_frames > 0)
        detail::end_orphaned_routines();
}

void on_shutdown(std::function<void()> action)
{
    shutdown_actions().push_back(std::move(action));
}

void detail::run_shutdown_actions()
{
    // An action may register another, when a destructor uses something that has gone already.
    auto& actions = shutdown_actions();
    while (!actions.empty()) {
        // Taken off the list before the call, which may grow the vector.
        auto const action = std::move(actions.back());
        actions.pop_back();
        action();
    }
}

void detail::throw_absent(char const* type_name)
{
    throw std::runtime_error(fmt::format("use of an absent object in {}", type_name));
}

} // namespace engine
