#include "engine/routine.h"

#include "engine/clock.h"
#include "engine/detail/frame_loop.h"
#include "engine/log.h"

#include <vector>

namespace engine {

// A started routine with those nested in it. Only the innermost frame, the leaf, is ever resumed.
struct detail::chain {
    std::optional<routine> root;
    frame* leaf = nullptr;
    wait_object* wait = nullptr;
    bool is_stepping = false;
    bool is_over = false;

    bool is_orphaned() const { return leaf->life && !leaf->life->alive; }
};

namespace {

using detail::chain;

struct scheduler {
    std::vector<std::shared_ptr<chain>> chains;
};

chain* stepping_chain = nullptr;
bool has_moved = false;

void end(chain& ending)
{
    ending.is_over = true;
    if (ending.is_stepping || !ending.root)
        return;
    // Moved out first, since the destructors of its locals may come back here.
    auto const frames = std::move(*ending.root);
    ending.root.reset();
}

// Runs the chain until it has to wait; false when it has nothing more to do.
bool run_to_next_wait(chain& running)
{
    while (!running.is_over && !running.is_orphaned()) {
        if (running.wait) {
            if (running.wait->keep_waiting())
                return !running.wait->is_abandoned();
            running.wait = nullptr;
            continue;
        }
        detail::frame& leaf = *running.leaf;
        has_moved = true;
        leaf.handle.resume();
        if (!leaf.handle.done())
            continue;
        if (!leaf.parent) {
            if (leaf.error)
                std::rethrow_exception(leaf.error);
            return false;
        }
        running.leaf = leaf.parent;
    }
    return false;
}

void step(chain& running)
{
    chain* const outer = std::exchange(stepping_chain, &running);
    running.is_stepping = true;
    bool is_waiting = false;
    contain_faults([&] { is_waiting = run_to_next_wait(running); });
    running.is_stepping = false;
    stepping_chain = outer;
    if (!is_waiting || running.is_over)
        end(running);
}

// By index and with a reference of its own, because the action may start routines.
template <typename Action>
void for_each_idle_chain(Action action)
{
    auto const& chains = process_wide<scheduler>().chains;
    for (std::size_t i = 0, count = chains.size(); i < count; ++i) {
        if (auto const each = chains[i]; !each->is_over && !each->is_stepping)
            action(*each);
    }
}

} // namespace

void detail::enter(frame& child)
{
    child.parent = std::exchange(stepping_chain->leaf, &child);
}

void detail::suspend_on(wait_object& wait)
{
    stepping_chain->wait = &wait;
}

routine_handle start(routine body)
{
    auto const started = std::make_shared<chain>();
    started->leaf = &started->root.emplace(std::move(body)).frame();
    process_wide<scheduler>().chains.push_back(started);
    step(*started);
    return routine_handle(started);
}

bool routine_handle::is_running() const
{
    auto const running = m_chain.lock();
    return running && !running->is_over;
}

void routine_handle::stop() const
{
    if (auto const running = m_chain.lock())
        end(*running);
}

wait_seconds::wait_seconds(double seconds)
    : m_first_frame(time::frame_number())
    , m_end(time::now() + seconds)
{
}

bool wait_seconds::keep_waiting()
{
    // Frame times that add up to the wait must end it, whichever way their sum was rounded.
    constexpr double tolerance = 1e-7;
    return time::frame_number() == m_first_frame || time::now() + tolerance < m_end;
}

bool detail::resume_routines()
{
    has_moved = false;
    for_each_idle_chain(step);
    auto const ended = std::erase_if(process_wide<scheduler>().chains, [](auto const& each) { return each->is_over; });
    return has_moved || ended > 0;
}

void detail::end_orphaned_routines()
{
    for_each_idle_chain([](chain& each) {
        if (each.is_orphaned())
            end(each);
    });
}

void detail::stop_all_routines()
{
    for_each_idle_chain(end);
}

} // namespace engine
