/*
 * Switches to the game scene, and takes the covering screen down by emptying the shared `instance`
 * before destroying the object.
 */
#include "app/loading_screen.h"

#include "app/scenes.h"
#include "common/debug.h"
#include "engine/scene.h"

namespace velmora {

engine::routine loading_screen::load_game()
{
    co_await engine::load_scene(scenes::game);
}

void loading_screen::hide()
{
    if (!instance)
        return;
    std::exchange(instance, {})->destroy();
    debug::log("loading_screen HIDDEN");
}

} // namespace velmora
