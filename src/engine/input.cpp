/*
 * Gathers pointer changes as they come and hands them out a frame at a time. note_pointer adds to
 * the arriving list; collect_touches makes that list the frame's own, which touches returns until
 * the next collection.
 */
#include "engine/input.h"

#include "engine/detail/frame_loop.h"
#include "engine/lifetime.h"

namespace engine {

namespace {

struct pointer_state {
    std::vector<input::touch> arriving;
    std::vector<input::touch> this_frame;
    point position;
    bool is_down = false;
};

} // namespace

std::vector<input::touch> const& input::touches()
{
    return process_wide<pointer_state>().this_frame;
}
point input::position()
{
    return process_wide<pointer_state>().position;
}

void detail::note_pointer(bool is_down, double x, double y)
{
    auto& pointer = process_wide<pointer_state>();
    pointer.position = {x, y};
    // A move that leaves the button as it was updates only the position.
    if (std::exchange(pointer.is_down, is_down) != is_down)
        pointer.arriving.push_back({is_down ? input::phase::began : input::phase::ended, pointer.position});
}

void detail::collect_touches()
{
    auto& pointer = process_wide<pointer_state>();
    pointer.this_frame.swap(pointer.arriving);
    pointer.arriving.clear();
    // A pointer that stays down without news counts as held.
    if (pointer.this_frame.empty() && pointer.is_down)
        pointer.this_frame.push_back({input::phase::held, pointer.position});
}

} // namespace engine
