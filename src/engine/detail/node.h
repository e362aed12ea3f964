#pragma once

#include "engine/object.h"

#include <QQmlProperty>
#include <QQuickItem>
#include <map>
#include <optional>
#include <variant>

namespace engine {
class component;
}

namespace engine::detail {

// What the engine keeps about an item that game code has a handle to. It outlives the item, which it then lacks.
struct node {
    struct property {
        std::string name;
        QQmlProperty access;
        std::variant<std::monostate, bool, double, std::string, color> last_set;
    };

    QQuickItem* item = nullptr;
    bool is_dying = false;
    // Set on the root of an instantiated layout.
    std::string layout;
    std::vector<component*> components;
    std::vector<property> properties;
    std::map<std::string, signal<>> signal_listeners;
    std::optional<bool> active;
    std::optional<std::string> rich_text;

    property& find_property(char const* name);
};

object wrap(QQuickItem*);
// Null for an absent object.
QQuickItem* item_of(object const&);
// Null when game code has never had a handle to the item.
node* known_node(QQuickItem*);
// Without those that have been destroyed and wait to be freed.
QList<QQuickItem*> living_children(QQuickItem*);

void deliver_signal(object const& sender, std::string const& name);
void destroy_components(node&);
QQuickItem* stage_item();

inline QString to_qt(std::string_view text)
{
    return QString::fromUtf8(text.data(), std::ssize(text));
}

} // namespace engine::detail
