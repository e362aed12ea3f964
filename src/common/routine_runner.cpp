/*
 * Starts batches of routines side by side and builds one further routine that ends once the whole
 * batch has ended.
 */
#include "common/routine_runner.h"

#include "engine/component.h"
#include "engine/log.h"

namespace {

// Takes the handles by value, so that they live in the coroutine's frame; a reference could dangle
// after the first wait.
routine wait_for_each(std::vector<routine_handle> handles)
{
    for (auto const& handle : handles)
        co_await handle;
}

} // namespace

std::vector<routine_handle> routine_runner::execute(std::vector<routine> bodies)
{
    std::vector<routine_handle> handles;
    handles.reserve(bodies.size());
    for (auto& body : bodies)
        handles.push_back(execute(std::move(body)));
    return handles;
}

routine routine_runner::wait_all(std::vector<routine> bodies)
{
    co_await wait_for_each(execute(std::move(bodies)));
}

void routine_runner::create()
{
    engine::log::info("routine_runner: ready");
}

// This is no coroutine itself: the bodies start during the call, even if the result is never
// awaited.
routine routine_extensions::wait_all(engine::component& host, std::vector<routine> bodies)
{
    std::vector<routine_handle> handles;
    handles.reserve(bodies.size());
    for (auto& body : bodies)
        handles.push_back(host.start_routine(std::move(body)));
    return wait_for_each(std::move(handles));
}
