#include "common/routine_runner.h"

#include "engine/log.h"

std::vector<routine_handle> routine_runner::execute(std::vector<routine> bodies)
{
    std::vector<routine_handle> handles;
    for (auto& body : bodies)
        handles.push_back(execute(std::move(body)));
    return handles;
}

routine routine_runner::wait_all(std::vector<routine> bodies)
{
    for (auto const& handle : execute(std::move(bodies)))
        co_await handle;
}

void routine_runner::create()
{
    engine::log::info("routine_runner: ready");
}
