#pragma once

#include "engine/runtime.h"

namespace bench {

// A bare window of ten rows on the game's own engine, stage and renderer: the floor that the game's figures are
// measured against, so that the load of the machine cancels out of their ratios.
class floor_scene {
public:
    explicit floor_scene(engine::runtime::options const& = {});

    void step() { m_runtime.step(); }
    void step_and_draw();

    // Shows the floor in a real window until it is closed, as `velmora` shows the game.
    static int show_window();

private:
    engine::runtime m_runtime;
};

} // namespace bench
