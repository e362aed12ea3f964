/*
 * Keeps a process-wide table of scene builders by name and swaps what stands on the scene layer. A
 * load is posted, not done at once, so the calling code returns before its scene is destroyed; the
 * posted action then clears the layer and runs the builder on it.
 */
#include "engine/scene.h"

#include "engine/detail/frame_loop.h"
#include "engine/detail/node.h"
#include "engine/detail/stage.h"

#include <QColor>

namespace engine {

namespace {

using detail::stage;

struct scene_table {
    std::map<std::string, std::function<void(object const&)>> builders;
    std::string current;
};

void replace_scene(std::string const& name)
{
    auto& scenes = process_wide<scene_table>();
    auto const builder = scenes.builders.find(name);
    if (builder == scenes.builders.end())
        throw std::runtime_error("no scene is called " + name);
    // The builder was looked up first, so an unknown name throws while the old scene still stands.
    for (auto const& each : scene_root().children())
        each.destroy();
    detail::free_dead_components();
    detail::free_destroyed_items();
    scenes.current = name;
    builder->second(scene_root());
}

} // namespace

object surround_root()
{
    return detail::wrap(stage::current().layer(stage::surround));
}
object scene_root()
{
    return detail::wrap(stage::current().layer(stage::scene));
}
object persistent_root()
{
    return detail::wrap(stage::current().layer(stage::persistent));
}
object system_root()
{
    return detail::wrap(stage::current().layer(stage::system));
}

void keep_across_scenes(object const& target)
{
    if (auto* item = detail::item_of(target)) {
        auto* const layer = stage::current().layer(stage::persistent);
        item->setParentItem(layer);
        // The visual parent places the item, but the QObject parent deletes it; without this line
        // the item would still die with its old owner.
        item->setParent(layer);
    }
}

void define_scene(std::string name, std::function<void(object const& root)> build)
{
    process_wide<scene_table>().builders[std::move(name)] = std::move(build);
}

future<> load_scene(std::string name)
{
    future<> loaded;
    post([name = std::move(name), loaded] {
        // Contained so that the future completes even after a throw: completion means the load is
        // over, not that it succeeded.
        contain_faults([&] { replace_scene(name); });
        loaded.complete();
    });
    return loaded;
}

std::string const& current_scene()
{
    return process_wide<scene_table>().current;
}

void set_stage_world(int index)
{
    stage::current().facts().setProperty("world", index);
}

void set_stage_accent(color accent)
{
    stage::current().facts().setProperty("accent", QColor::fromRgbF(accent.r, accent.g, accent.b, accent.a));
}

} // namespace engine
