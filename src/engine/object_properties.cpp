/*
 * Gives the `object` handles access by name to the properties and signals of a layout item. Reads
 * and writes meet in `find_property`, which resolves a name once and keeps the result on the node,
 * beside the value last set. A signal goes from the item through a relay to `deliver_signal`,
 * which looks up the listeners on the node at each emission. An unknown name throws when it is
 * read, written or listened to, while an absent handle gives defaults and ignores writes.
 */
#include "engine/detail/node.h"

#include <QColor>
#include <QMetaMethod>
#include <QSignalMapper>
#include <fmt/format.h>

namespace engine {

namespace {

QVariant to_variant(bool value)
{
    return value;
}
QVariant to_variant(double value)
{
    return value;
}
QVariant to_variant(std::string_view value)
{
    return detail::to_qt(value);
}

QVariant to_variant(color value)
{
    // Limits a channel to 0..1: 1.7 becomes 1 and -0.2 becomes 0, as does NaN, which fails the
    // comparison.
    auto const channel = [](float amount) { return amount > 0 ? std::min(amount, 1.0F) : 0.0F; };
    return QColor::fromRgbF(channel(value.r), channel(value.g), channel(value.b), channel(value.a));
}

template <typename Stored, typename Value>
void write(detail::node* target, char const* name, Value value)
{
    if (!target)
        return;
    auto& property = target->find_property(name);
    // Compares with the value last set through a handle, not with the item's present one: setting
    // 1 again after an animation has moved the property to 0.5 writes nothing.
    if (auto const* last = std::get_if<Stored>(&property.last_set); last && *last == value)
        return;
    // Noted before the write, so that a change handler that sets the same value again stops at the
    // comparison above.
    property.last_set = Stored(value);
    // A copy, since what the write sets off may add to the node's properties.
    QQmlProperty(property.access).write(to_variant(value));
}

QVariant read(detail::node* source, char const* name)
{
    // The getters turn the empty variant of an absent handle into false, 0 or an empty text.
    return source ? source->find_property(name).access.read() : QVariant();
}

[[noreturn]] void throw_unknown(QQuickItem const& item, char const* kind, char const* name)
{
    throw std::runtime_error(fmt::format(
        "\"{}\" ({}) has no {} \"{}\"", item.objectName().toStdString(), item.metaObject()->className(), kind, name));
}

QMetaMethod find_signal(QQuickItem const& item, char const* name)
{
    auto const* type = item.metaObject();
    // Backwards, since a type's own methods follow the inherited ones: a signal declared by the
    // layout is found before a base type's signal of the same name.
    for (int i = type->methodCount() - 1; i >= 0; --i) {
        if (auto const method = type->method(i); method.methodType() == QMetaMethod::Signal && method.name() == name)
            return method;
    }
    throw_unknown(item, "signal", name);
}

} // namespace

detail::node::property& detail::node::find_property(char const* name)
{
    for (auto& known : properties) {
        if (known.name == name)
            return known;
    }
    // Reached on the first use of a name. An unknown one throws before anything is stored, so it
    // is looked up afresh next time.
    QQmlProperty access(item, QString::fromLatin1(name));
    if (!access.isProperty())
        throw_unknown(*item, "property", name);
    return properties.emplace_back(property{name, access, {}});
}

void object::set_bool(char const* property, bool value) const
{
    write<bool>(node(), property, value);
}
void object::set_number(char const* property, double value) const
{
    write<double>(node(), property, value);
}
void object::set_color(char const* property, color value) const
{
    write<color>(node(), property, value);
}
void object::set_string(char const* property, std::string_view value) const
{
    write<std::string>(node(), property, value);
}

bool object::get_bool(char const* property) const
{
    return read(node(), property).toBool();
}
double object::get_number(char const* property) const
{
    return read(node(), property).toDouble();
}
std::string object::get_string(char const* property) const
{
    return read(node(), property).toString().toStdString();
}

color object::get_color(char const* property) const
{
    auto const value = read(node(), property).value<QColor>();
    return {value.redF(), value.greenF(), value.blueF(), value.alphaF()};
}

object object::get_object(char const* property) const
{
    return detail::wrap(qobject_cast<QQuickItem*>(read(node(), property).value<QObject*>()));
}

bool object::has_property(char const* property) const
{
    // Unlike the getters this does not throw, but it knows plain names only, not grouped ones such
    // as "font.pixelSize".
    return *this && m_node->item->metaObject()->indexOfProperty(property) >= 0;
}

connection object::listen(char const* signal_name, std::function<void()> listener) const
{
    if (!*this)
        return {};
    if (!m_node->signal_listeners.contains(signal_name)) {
        // The signal is known only by name, so a mapper's slot stands between it and the lambda.
        auto* item = m_node->item;
        auto const source = find_signal(*item, signal_name);
        auto* relay = new QSignalMapper(item);
        // Without a mapping `map()` would emit nothing; the number itself is not used.
        relay->setMapping(item, 0);
        auto const* relay_type = relay->metaObject();
        QObject::connect(item, source, relay, relay_type->method(relay_type->indexOfSlot("map()")));
        QObject::connect(relay, &QSignalMapper::mappedInt,
            [self = *this, name = std::string(signal_name)] { detail::deliver_signal(self, name); });
    }
    // The entry appears only after the relay is connected. Had `find_signal` thrown, the next call
    // would try again instead of finding an entry that nothing feeds.
    return m_node->signal_listeners[signal_name].connect(std::move(listener));
}

void detail::deliver_signal(object const& sender, std::string const& name)
{
    // `has_property` is asked first, because `get_bool` throws for an item without the property.
    // Only "clicked" is held back here.
    if (!sender || (name == "clicked" && sender.has_property("interactable") && !sender.get_bool("interactable")))
        return;
    auto const& listeners = sender.node()->signal_listeners;
    if (auto const found = listeners.find(name); found != listeners.end())
        found->second.send();
}

} // namespace engine
