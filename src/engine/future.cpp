/*
 * Holds posted actions in one queue and runs those that have fallen due whenever run_completions
 * is called. A count of holders, raised by answer_within_frame and lowered as its guard ends,
 * tells whether a frame may make further passes.
 */
#include "engine/future.h"

#include "engine/clock.h"
#include "engine/detail/frame_loop.h"

#include <algorithm>

namespace engine {

namespace {

struct completion {
    std::function<void()> action;
    double due;
};

struct completion_queue {
    std::vector<completion> waiting;
    int within_frame_holders = 0;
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
    // The queue is emptied before it is sorted, and what is not yet due goes back in. An action
    // that posts another therefore adds to the live queue, not to the list being run, and the new
    // one waits for the next pass.
    for (auto& each : std::exchange(waiting, {}))
        (each.due <= time::unscaled_now() ? due : waiting).push_back(std::move(each));
    for (auto const& each : due)
        contain_faults(each.action);
}

scope_guard answer_within_frame()
{
    ++process_wide<completion_queue>().within_frame_holders;
    return scope_guard([] { --process_wide<completion_queue>().within_frame_holders; });
}

bool detail::is_answering_within_frame()
{
    return process_wide<completion_queue>().within_frame_holders > 0;
}

bool detail::has_due_completions()
{
    return std::ranges::any_of(
        process_wide<completion_queue>().waiting, [](auto const& each) { return each.due <= time::unscaled_now(); });
}

void detail::drop_completions()
{
    std::exchange(process_wide<completion_queue>().waiting, {});
}

} // namespace engine
