#include "engine/future.h"

#include "engine/clock.h"
#include "engine/detail/frame_loop.h"

namespace engine {

namespace {

struct completion {
    std::function<void()> action;
    double due;
};

struct completion_queue {
    std::vector<completion> waiting;
};

} // namespace

void post(std::function<void()> action, double delay_seconds)
{
    process_wide<completion_queue>().waiting.push_back({std::move(action), time::unscaled_now() + delay_seconds});
}

void detail::run_completions()
{
    auto& waiting = process_wide<completion_queue>().waiting;
    std::vector<completion> due;
    for (auto& each : std::exchange(waiting, {}))
        (each.due <= time::unscaled_now() ? due : waiting).push_back(std::move(each));
    for (auto const& each : due)
        contain_faults(each.action);
}

void detail::drop_completions()
{
    std::exchange(process_wide<completion_queue>().waiting, {});
}

} // namespace engine
