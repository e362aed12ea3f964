/*
 * Sets up the bare scene and lets a caller step it with or without drawing, or shows it in a
 * window.
 */
#include "floor_scene.h"

#include "engine/object.h"
#include "engine/probe.h"
#include "engine/resources.h"
#include "engine/scene.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace bench {

namespace {

constexpr char const* layout = "bench/floor";

std::string floor_layout()
{
    std::ostringstream text;
    text << std::ifstream(VELMORA_SOURCE_DIR "/tools/bench/floor.qml").rdbuf();
    return text.str();
}

} // namespace

floor_scene::floor_scene(engine::runtime::options const& options)
    : m_runtime(options)
{
    // The layout lives among the tools, so its text must be registered under this path before
    // instantiate() asks for the name.
    engine::resources::substitute(std::string("layouts/") + layout + ".qml", floor_layout());
    engine::instantiate(layout, engine::scene_root());
    if (!options.on_screen) {
        // Off screen, one second of frames and a first draw pass here, before a caller can start
        // to measure.
        m_runtime.run_for(1);
        engine::probe::draw();
    }
}

void floor_scene::step_and_draw()
{
    m_runtime.step();
    engine::probe::draw();
}

int floor_scene::show_window()
{
    floor_scene floor({.on_screen = true});
    // The line that `measure_window.py` waits for, as it waits for the game's main screen.
    std::cerr << "floor: ready\n";
    floor.m_runtime.run();
    return 0;
}

} // namespace bench
