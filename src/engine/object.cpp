/*
 * Gives the game handles to Qt Quick items that turn absent when the item goes. The registry keeps
 * one shared node for each wrapped item, and a handle checks the node's item pointer at each use.
 * Destruction has two stages: destroy ends the components, hides the item and clears the pointers
 * at once, while free_destroyed_items deletes the items later. In between, living_children hides
 * the dying items from lookups.
 */
#include "engine/object.h"

#include "engine/detail/frame_loop.h"
#include "engine/detail/node.h"
#include "engine/routine.h"

#include <QPointer>
#include <fmt/format.h>
#include <unordered_map>

namespace engine {

namespace {

using detail::item_of;
using detail::known_node;
using detail::living_children;

struct item_registry {
    std::unordered_map<QQuickItem*, std::shared_ptr<detail::node>> nodes;
    std::vector<QPointer<QQuickItem>> destroyed;
    // Ends the connections to the items along with the registry.
    QObject context;
};

item_registry& registry()
{
    return process_wide<item_registry>();
}

// True for an item with components or the root of a layout. find_nearest searches inside such
// items last.
bool keeps_its_names(QQuickItem* item)
{
    auto const* known = known_node(item);
    return known && (!known->components.empty() || !known->layout.empty());
}

// Searches breadth first, but sets aside the insides of items that keep their names until the rest
// is exhausted. If the root holds a panel with a component and a "title" in it, and also a plain
// group > row > "title", the second is found although it lies deeper. The loop goes by index
// because the queue grows while it is read.
QQuickItem* find_nearest(QQuickItem* root, QString const& name)
{
    QList<QQuickItem*> queue{root};
    while (!queue.isEmpty()) {
        QList<QQuickItem*> other_components;
        for (qsizetype i = 0; i < queue.size(); ++i) {
            for (auto* child : living_children(queue[i])) {
                if (child->objectName() == name)
                    return child;
                (keeps_its_names(child) ? other_components : queue).append(child);
            }
        }
        queue = other_components;
    }
    return nullptr;
}

// Climbs from the item to the nearest one that is the root of a layout, for use in error messages.
std::string layout_around(QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        if (auto const* known = known_node(item); known && !known->layout.empty())
            return known->layout;
    }
    return "(absent)";
}

// Children before their parents.
void collect_nodes(QQuickItem* item, std::vector<std::shared_ptr<detail::node>>& nodes)
{
    for (auto* child : living_children(item))
        collect_nodes(child, nodes);
    if (auto const found = registry().nodes.find(item); found != registry().nodes.end())
        nodes.push_back(found->second);
}

// Holds the handle by value across the wait. If the item has gone by then, destroy finds nothing
// and returns.
routine destroy_later(object target, double seconds)
{
    co_await wait_seconds(seconds);
    target.destroy();
}

} // namespace

object detail::wrap(QQuickItem* item)
{
    if (!item)
        return {};
    // One node per item, so all handles to it compare equal and turn absent together.
    auto& known = registry().nodes[item];
    if (!known) {
        known = std::make_shared<node>();
        known->item = item;
        // Qt emits destroyed from the base destructor, when the item is no longer a whole
        // QQuickItem. The pointer therefore serves only as a key, and the node's item is cleared
        // before the components end. The local shared pointer keeps the node alive meanwhile.
        QObject::connect(item, &QObject::destroyed, &registry().context, [item] {
            auto const gone = registry().nodes.extract(item).mapped();
            gone->item = nullptr;
            destroy_components(*gone);
            gone->signal_listeners.clear();
        });
    }
    return object(known);
}

QQuickItem* detail::item_of(object const& handle)
{
    return handle.node() ? handle.node()->item : nullptr;
}

detail::node* detail::known_node(QQuickItem* item)
{
    auto const found = registry().nodes.find(item);
    return found == registry().nodes.end() ? nullptr : found->second.get();
}

QList<QQuickItem*> detail::living_children(QQuickItem* item)
{
    auto children = item->childItems();
    // A destroyed item stays among Qt's children until it is freed; a registered node without an
    // item marks it. With nothing waiting to be freed the filter is skipped.
    if (!registry().destroyed.empty())
        children.removeIf([](QQuickItem* child) { return known_node(child) && !known_node(child)->item; });
    return children;
}

void detail::free_destroyed_items()
{
    // Deleting one item may take another on the list with it, whose QPointer then reads null, and
    // deleting null does nothing. Items queued meanwhile go to the fresh list.
    for (auto const& item : std::exchange(registry().destroyed, {}))
        delete item.data();
}

object::operator bool() const
{
    return node() != nullptr;
}
bool object::operator==(object const& other) const
{
    return node() == other.node();
}
detail::node* object::node() const
{
    // A handle may keep its node alive long after the item, so the item pointer decides. Absent
    // handles give null here and thus compare equal to each other.
    return m_node && m_node->item ? m_node.get() : nullptr;
}

std::string object::name() const
{
    return *this ? m_node->item->objectName().toStdString() : std::string();
}

void object::set_name(std::string_view name) const
{
    if (*this)
        m_node->item->setObjectName(detail::to_qt(name));
}

object object::parent() const
{
    return *this ? detail::wrap(m_node->item->parentItem()) : object();
}

std::vector<object> object::children() const
{
    std::vector<object> handles;
    if (*this)
        std::ranges::transform(living_children(m_node->item), std::back_inserter(handles), detail::wrap);
    return handles;
}

object object::find(std::string_view path) const
{
    auto* item = item_of(*this);
    // Each part of the path is searched beneath the item found for the part before, at any depth:
    // "panel/title" finds the nearest panel, then the nearest title in it. One miss makes the
    // whole result absent.
    for (auto const& name : detail::to_qt(path).split(u'/'))
        item = item ? find_nearest(item, name) : nullptr;
    return detail::wrap(item);
}

object object::child(std::string_view path) const
{
    if (auto found = find(path))
        return found;
    throw std::runtime_error(fmt::format("layout {} has no \"{}\"", layout_around(item_of(*this)), path));
}

void object::set_active(bool active) const
{
    // A flag that was never set equals neither true nor false, so the first call always writes.
    if (!*this || m_node->active == active)
        return;
    m_node->active = active;
    m_node->find_property("visible").access.write(active);
    detail::refresh_components();
}

bool object::active_self() const
{
    if (!*this)
        return false;
    // Qt shows only the combined flag, so under a hidden parent an item that code never switched counts as active.
    auto const* parent = m_node->item->parentItem();
    return m_node->active.value_or(m_node->item->isVisible() || (parent && !parent->isVisible()));
}

bool object::active_in_hierarchy() const
{
    return *this && m_node->item->isVisible();
}

bool object::is_drawn() const
{
    if (!active_in_hierarchy())
        return false;
    // Opacity multiplies down the tree in Qt, so one fully transparent ancestor hides the item,
    // though Qt still calls it visible.
    for (auto const* item = m_node->item; item; item = item->parentItem()) {
        if (item->opacity() <= 0)
            return false;
    }
    return true;
}

void object::bring_to_front() const
{
    set_sibling_index(std::numeric_limits<int>::max());
}

void object::set_sibling_index(int index) const
{
    auto* item = item_of(*this);
    if (!item || !item->parentItem())
        return;
    // The index counts among the siblings without this item. Moving A to 2 in A B C D leaves B C
    // D, puts A before D and gives B C A D. An index past the end stacks it after the last.
    auto others = living_children(item->parentItem());
    others.removeOne(item);
    if (index < others.size())
        item->stackBefore(others[std::max(index, 0)]);
    else if (!others.isEmpty())
        item->stackAfter(others.last());
}

void object::destroy() const
{
    auto* item = item_of(*this);
    if (!item || m_node->is_dying)
        return;
    std::vector<std::shared_ptr<detail::node>> nodes;
    collect_nodes(item, nodes);
    // All are marked before any component ends, so a callback that destroys an item of this tree
    // again returns at once.
    for (auto const& each : nodes)
        each->is_dying = true;
    for (auto const& each : nodes)
        detail::destroy_components(*each);

    // The last callbacks may have made handles. Nested layouts are freed first, while their parents are still whole.
    nodes.clear();
    collect_nodes(item, nodes);
    // Hidden now, because the deletion comes later and the item would be drawn until then.
    QQmlProperty::write(item, QStringLiteral("visible"), false);
    // Queues the target and the roots of layouts nested in it, and makes every handle in the tree
    // absent.
    for (auto const& each : nodes) {
        if (each->item && (each->item == item || !each->layout.empty()))
            registry().destroyed.emplace_back(each->item);
        each->item = nullptr;
    }
}

void object::destroy_after(double seconds) const
{
    start(destroy_later(*this, seconds));
}

rect object::bounds() const
{
    auto const* item = item_of(*this);
    if (!item)
        return {};
    // The box is in stage coordinates; for a rotated item it is the upright box around it.
    auto const area = item->mapRectToItem(detail::stage_item(), QRectF(QPointF(), item->size()));
    return {area.x(), area.y(), area.width(), area.height()};
}

point object::from_stage(point position) const
{
    auto const local = *this ? m_node->item->mapFromItem(detail::stage_item(), {position.x, position.y}) : QPointF();
    return {local.x(), local.y()};
}

bool object::contains(point position) const
{
    if (!active_in_hierarchy())
        return false;
    for (auto const* item = m_node->item; item; item = item->parentItem()) {
        // The item's own area always limits the hit, an ancestor's only if it clips. A child that
        // sticks out of a parent without clipping can thus still be hit there.
        bool const limits = item == m_node->item || item->clip();
        if (limits && !item->contains(item->mapFromItem(detail::stage_item(), {position.x, position.y})))
            return false;
    }
    return true;
}

} // namespace engine
