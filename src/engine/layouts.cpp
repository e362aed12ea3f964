/*
 * Creates layouts under a parent item and attaches the components that their items name. Factories
 * are registered by name beforehand; instantiate builds the item tree, then looks up each item's
 * "component" property among them. An absent parent or an unknown name throws.
 */
#include "engine/component.h"
#include "engine/detail/node.h"
#include "engine/detail/stage.h"

#include <fmt/format.h>

namespace engine {

namespace {

struct component_factories : std::map<std::string, std::function<void(object const&)>> {};

// Children before their parents, so that a component finds those inside it ready.
void collect_placements(QQuickItem* item, std::vector<std::pair<object, std::string>>& placements)
{
    for (auto* child : item->childItems())
        collect_placements(child, placements);
    if (auto const name = item->property("component").toString(); !name.isEmpty())
        placements.emplace_back(detail::wrap(item), name.toStdString());
}

void attach_placed_components(QQuickItem* root, std::string_view layout)
{
    // The list is complete before the first factory runs, so a component that adds or removes
    // items cannot upset the walk through the tree.
    std::vector<std::pair<object, std::string>> placements;
    collect_placements(root, placements);
    auto const& factories = process_wide<component_factories>();
    for (auto const& [target, name] : placements) {
        auto const factory = factories.find(name);
        if (factory == factories.end())
            throw std::runtime_error(fmt::format("layout {} places the unknown component {}", layout, name));
        // A component attached earlier may have destroyed this item; its handle then reads as
        // absent and is passed over.
        if (target)
            factory->second(target);
    }
}

} // namespace

void detail::register_component(std::string name, std::function<void(object const&)> attach)
{
    process_wide<component_factories>()[std::move(name)] = std::move(attach);
}

void preload_layout(std::string_view layout)
{
    detail::stage::current().compile_aside(layout);
}

object instantiate(std::string_view layout, object const& parent)
{
    auto* parent_item = detail::item_of(parent);
    if (!parent_item)
        throw std::runtime_error(fmt::format("layout {} has no parent to go under", layout));
    auto* item = detail::stage::current().create(layout, *parent_item);
    auto root = detail::wrap(item);
    // Set before the components attach, so that a failed child lookup in one of them can name this
    // layout in its error.
    root.node()->layout = layout;
    attach_placed_components(item, layout);
    return root;
}

} // namespace engine
