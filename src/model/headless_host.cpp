/*
 * Drives the model by hand: enter_world() comes first, since play() and stay_away() use the model
 * that it creates.
 */
#include "model/headless_host.h"

#include <cmath>

namespace velmora {

headless_host::headless_host()
{
    app_hooks::install();
    clock_hooks::install();
    data->common.unlocked_worlds.push_back(0);
}

logic& headless_host::enter_world(int world_index)
{
    // Set before the model is built, because live::world() picks the universe's save by this
    // index.
    data->common.world_index = world_index;
    model = std::make_unique<logic>();
    model->initialize();
    model->begin_play();
    return *model;
}

void headless_host::play(double seconds, float frame_seconds)
{
    // Rounds to whole frames: 1 s at 1/59 s gives 59, and under half a frame gives none.
    for (auto frames = std::llround(seconds / frame_seconds); frames > 0; --frames)
        model->core_tick(frame_seconds);
}

void headless_host::stay_away(double seconds)
{
    model->on_lost_focus();
    time += seconds;
    model->on_focus_restored();
    model->core_tick(0);
}

std::int64_t headless_host::now() const
{
    return std::llrint(time);
}

} // namespace velmora
