#include "game/scene_definitions.h"

#include "app/application.h"
#include "app/loading_screen.h"
#include "app/main.h"
#include "app/scenes.h"
#include "app/startup_screen.h"
#include "common/debug.h"
#include "common/localization.h"
#include "engine/scene.h"
#include "game/installed_files.h"
#include "model/logic.h"
#include "screens/main/disaster_item_controller.h"
#include "screens/main/disasters_controller.h"
#include "screens/meta/tutorial.h"
#include "ui/hand.h"
#include "ui/popups2.h"
#include "ui/popups_factory.h"

namespace velmora {

namespace {

// Such a screen outlives its scene: it stays up until the game scene is ready and hides it. The game scene's layouts
// are compiled aside meanwhile.
template <typename Screen>
void build_cover_scene(engine::object const& /*root*/)
{
    engine::instantiate<Screen>(engine::persistent_root());
    std::string_view const game_layouts[]{
        disasters_controller::layout, tutorial::layout, disaster_item_controller::layout, hand::layout};
    for (auto const layout : game_layouts)
        engine::preload_layout(layout);
}

// No model is left, so nothing can be played or saved over the player's progress.
void show_broken_universe(engine::object const& root, table_error const& error)
{
    debug::error(error.what());
    application::instance().logic.reset();
    engine::text(engine::instantiate("screens/main/broken_universe", root).child("m_message")).set(error.what());
    startup_screen::hide();
    loading_screen::hide();
}

void build_startup_scene(engine::object const& root)
{
    try {
        check_installed_files();
    } catch (table_error const& error) {
        // No save is read yet to choose a language, and the explanation must be read by someone.
        localization::set_language(localization::language_name::english);
        localization::provide("MAIN_BROKEN_UNIVERSE",
            "This universe cannot start because one of the game's files is "
            "damaged. Your progress is safe. Please install the game again.");
        return show_broken_universe(root, error);
    }
    build_cover_scene<startup_screen>(root);
}

void build_game_scene(engine::object const& root)
{
    try {
        disasters_controller::new_logic();
    } catch (table_error const& error) {
        return show_broken_universe(root, error);
    }
    auto const tutorial_layer = engine::instantiate<disasters_controller>(root)->m_tutorial_layer;
    // A player who is done with the guide never meets it again, and most launches are theirs.
    engine::object guide;
    if (tutorial::is_due()) {
        guide = engine::instantiate<tutorial>(tutorial_layer)->root();
        engine::instantiate<hand>(tutorial_layer);
    }
    engine::instantiate<popups_factory>(root);
    engine::instantiate<popups2>(root);
    engine::instantiate<main>(engine::persistent_root(), guide);
}

} // namespace

void define_scenes()
{
    engine::define_scene(scenes::startup, build_startup_scene);
    engine::define_scene(scenes::loading, build_cover_scene<loading_screen>);
    engine::define_scene(scenes::game, build_game_scene);
}

} // namespace velmora
