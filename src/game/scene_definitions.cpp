#include "game/scene_definitions.h"

#include "app/loading_screen.h"
#include "app/main.h"
#include "app/scenes.h"
#include "app/startup_screen.h"
#include "engine/scene.h"
#include "ui/popups2.h"
#include "ui/popups_factory.h"

namespace velmora {

namespace {

// Such a screen outlives its scene: it stays up until the game scene is ready and hides it.
template <typename Screen>
void build_cover_scene(engine::object const& /*root*/)
{
    engine::instantiate<Screen>(engine::persistent_root());
}

void build_game_scene(engine::object const& root)
{
    engine::instantiate<popups_factory>(root);
    engine::instantiate<popups2>(root);
    engine::object const tutorial;
    engine::instantiate<main>(engine::persistent_root(), tutorial);
}

} // namespace

void define_scenes()
{
    engine::define_scene(scenes::startup, build_cover_scene<startup_screen>);
    engine::define_scene(scenes::loading, build_cover_scene<loading_screen>);
    engine::define_scene(scenes::game, build_game_scene);
}

} // namespace velmora
