/*
 * Lets a driver see and operate the stage as a player would: it finds items by path, reads their
 * texts, sends mouse and key events, and takes pictures. Nearly every search goes through
 * `visit_visible`, so hidden items and what they contain are passed over. Paths, trees and
 * positions are relative to the stage item, which itself is never a match. Events are delivered
 * synchronously, so their handlers have run when a call returns. Questions about size or scrolling
 * settle the layout first, because positions are otherwise those of the last layout pass.
 */
#include "engine/probe.h"

#include "engine/clock.h"
#include "engine/detail/node.h"
#include "engine/detail/probe_items.h"
#include "engine/detail/stage.h"
#include "engine/texts.h"
#include "engine/widgets.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>
#include <fmt/format.h>

namespace engine {

// An item without a text property gives an empty text. What a text input holds is taken literally,
// without the conversion to plain text. Line breaks become spaces, which keeps each item on one
// line in `print_tree`.
std::string detail::own_text(QQuickItem const& item)
{
    auto const text = item.property("text").toString().toStdString();
    auto plain = item.inherits("QQuickTextInput") ? text : to_plain_text(text);
    std::ranges::replace(plain, '\n', ' ');
    return plain;
}

bool detail::draws_text(QQuickItem const* item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput");
}

// Walks up from the item and puts each name in front, skipping unnamed items: a "price" in an
// unnamed row of "shop" gives "shop/price". `find` accepts such a path, since its steps may skip
// levels.
std::string detail::names_of(QQuickItem const* item)
{
    std::string names;
    for (auto const* above = item; above && above != stage_item(); above = above->parentItem()) {
        if (above->objectName().isEmpty())
            continue;
        if (!names.empty())
            names.insert(0, 1, '/');
        names.insert(0, above->objectName().toStdString());
    }
    return names;
}

// Where content of the given size lies inside the item. Content 40 wide in an item 100 wide starts
// at 60 when aligned right and at 30 when centred; content 140 wide, centred, starts at -20. Any
// other alignment starts at 0.
QRectF detail::aligned_content(QQuickItem const* item, double width, double height)
{
    auto const horizontal = item->property("effectiveHorizontalAlignment").toInt();
    auto const vertical = item->property("verticalAlignment").toInt();
    double const x = horizontal & Qt::AlignRight ? item->width() - width
        : horizontal & Qt::AlignHCenter          ? (item->width() - width) / 2
                                                 : 0;
    double const y = vertical & Qt::AlignBottom ? item->height() - height
        : vertical & Qt::AlignVCenter           ? (item->height() - height) / 2
                                                : 0;
    return {x, y, width, height};
}

} // namespace engine

namespace engine::probe {

namespace {

using detail::draws_text;
using detail::own_text;

using detail::stage;

// Depth first, in drawing order; the visitor says whether to look inside the item.
void visit_visible(QQuickItem* parent, std::function<bool(QQuickItem*)> const& visitor)
{
    for (auto* child : detail::living_children(parent)) {
        // `isVisible` already takes the ancestors into account, but not opacity: a wholly
        // transparent item is still visited.
        if (child->isVisible() && visitor(child))
            visit_visible(child, visitor);
    }
}

QList<QQuickItem*> visible_items(QQuickItem* root, std::function<bool(QQuickItem*)> const& is_wanted)
{
    QList<QQuickItem*> found;
    visit_visible(root, [&](QQuickItem* item) {
        if (is_wanted(item))
            found.append(item);
        // Looks inside matches too, so that a match nested in another is also found.
        return true;
    });
    return found;
}

// One step of a path: the matches inside any of the scopes, or only the n-th of them.
QList<QQuickItem*> narrow(QList<QQuickItem*> const& scopes, QString const& step)
{
    static QRegularExpression const indexed(R"(^(.*)\[(\d+)\]$)");
    auto const parts = indexed.match(step);
    auto const name = parts.hasMatch() ? parts.captured(1) : step;
    QList<QQuickItem*> matches;
    for (auto* scope : scopes)
        matches += visible_items(scope, [&](QQuickItem* item) { return item->objectName() == name; });
    // The index starts at 0 and counts through the matches of all scopes together: "slot[2]" is
    // the third. One past the end leaves an empty list, so the rest of the path finds nothing.
    return parts.hasMatch() ? matches.mid(parts.captured(2).toInt(), 1) : matches;
}

void print_tree(QQuickItem* parent, int depth, std::string& out)
{
    visit_visible(parent, [&](QQuickItem* item) {
        auto const name = item->objectName().toStdString();
        auto const text = own_text(*item);
        // An unnamed item that draws no text, or only repeats the text of the last printed item
        // above it, gets no line. Its children are still visited and keep the present depth: a
        // button "play" with the text "Play" and an unnamed label saying the same make one line.
        if (name.empty() && (!draws_text(item) || text.empty() || text == own_text(*parent)))
            return true;
        auto const separator = name.empty() || text.empty() ? "" : " ";
        out += fmt::format("{:{}}{}{}{}\n", "", depth * 2, name, separator, text.empty() ? "" : '"' + text + '"');
        print_tree(item, depth + 1, out);
        // The call above has printed what is inside; returning true would print it a second time.
        return false;
    });
}

void send_mouse(QEvent::Type type, point at, Qt::MouseButton changed, Qt::MouseButtons held)
{
    // Callers give stage coordinates, while the window expects those of its scene.
    auto const position = detail::stage_item()->mapToScene({at.x, at.y});
    QMouseEvent event(type, position, position, position, changed, held, Qt::NoModifier);
    // In milliseconds of the engine's clock, so 1.25 becomes 1250. Flickables derive their speed
    // from these stamps.
    event.setTimestamp(std::llround(time::unscaled_now() * 1000));
    QCoreApplication::sendEvent(&stage::current().window(), &event);
}

} // namespace

object find(std::string_view path)
{
    QList<QQuickItem*> matches{detail::stage_item()};
    for (auto const& step : detail::to_qt(path).split(u'/'))
        matches = narrow(matches, step);
    // `value` gives null for an empty list, where `first` would need a match.
    return detail::wrap(matches.value(0));
}

std::string text_of(object const& target)
{
    auto* item = detail::item_of(target);
    if (!item)
        return {};
    // The target's own text wins, even when the target is hidden; the texts inside it count only
    // while visible.
    if (auto text = own_text(*item); !text.empty())
        return text;
    std::string joined;
    for (auto const* inner : visible_items(item, draws_text)) {
        auto const text = own_text(*inner);
        // Empty texts add no space: "Gold", "" and "25" give "Gold 25".
        joined += joined.empty() || text.empty() ? text : ' ' + text;
    }
    return joined;
}

std::string tree()
{
    std::string out;
    print_tree(detail::stage_item(), 0, out);
    return out;
}

// The enabled mouse areas in drawing order. One that is covered by another item is listed as well,
// since nothing here looks at what lies above it.
std::vector<object> controls()
{
    auto const takes_taps = [](QQuickItem* item) { return item->inherits("QQuickMouseArea") && item->isEnabled(); };
    std::vector<object> found;
    std::ranges::transform(visible_items(detail::stage_item(), takes_taps), std::back_inserter(found), detail::wrap);
    return found;
}

std::vector<std::string> overflowing_texts()
{
    settle_layout();
    constexpr double tolerance = 1;
    auto const overflows = [](QQuickItem* item) {
        if (!item->inherits("QQuickText") || own_text(*item).empty() || item->width() <= 0)
            return false;
        // Elided text fits its box, so only `truncated` reveals it. The tolerance absorbs
        // rounding: in a box 200 wide, content of 200.6 passes and 201.5 is reported.
        return item->property("truncated").toBool()
            || item->property("contentWidth").toDouble() > item->width() + tolerance
            || item->property("contentHeight").toDouble() > item->height() + tolerance;
    };
    std::vector<std::string> found;
    for (auto* item : visible_items(detail::stage_item(), overflows))
        found.push_back(fmt::format("{} \"{}\"", detail::names_of(item), own_text(*item)));
    return found;
}

void scroll_into_view(object const& target)
{
    settle_layout();
    // Goes outwards through every enclosing flickable, since an inner view may itself be scrolled
    // out of an outer one.
    for (auto ancestor = target.parent(); ancestor; ancestor = ancestor.parent()) {
        auto const* item = detail::item_of(ancestor);
        if (!item->inherits("QQuickFlickable"))
            continue;
        // To the middle, clear of whatever floats over the view's edges.
        scroll_view const view = ancestor;
        // Measured from the middle of the view, not of its content. With a view 400 high, an
        // offset of 100 and the target's centre at 700, the distance is 500 and the new offset
        // 600, or the maximum if that is less.
        double const distance = view.from_stage(target.bounds().center()).y - item->height() / 2;
        view.set_offset(std::clamp(view.offset() + distance, 0.0, view.maximum_offset()));
    }
}

void press(point at)
{
    send_mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
}
void move(point at)
{
    // The left button counts as held, so this is a drag and belongs between `press` and `release`.
    send_mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
}
void release(point at)
{
    // The held buttons are those left after the event, hence none.
    send_mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

bool type(object const& field, std::string_view text)
{
    auto const is_input = [](QQuickItem* item) { return item->inherits("QQuickTextInput"); };
    auto* item = detail::item_of(field);
    // Takes the field itself or the first visible input inside it. An absent handle stays null and
    // ends in the return below.
    auto* input = !item || is_input(item) ? item : visible_items(item, is_input).value(0);
    if (!input)
        return false;
    input->forceActiveFocus();
    // By code points, so that a character outside the basic plane arrives as one key press and not
    // as two halves. The field is not cleared first.
    for (char32_t const character : detail::to_qt(text).toUcs4()) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&character, 1));
        QCoreApplication::sendEvent(input, &key);
    }
    return true;
}

void draw()
{
    stage::current().draw();
}

bool screenshot(std::string const& png_file)
{
    // Pictures drawn on a worker thread would be missing from a picture taken before they arrive.
    constexpr int loading = 2; // QQuickImageBase::Loading
    constexpr int longest_wait_ms = 10'000;
    auto const is_loading = [](QQuickItem* item) {
        return item->inherits("QQuickImageBase") && item->property("status").toInt() == loading;
    };
    QElapsedTimer waited;
    waited.start();
    // Collected anew each round, as the set of visible images may change meanwhile. An image that
    // failed to load no longer has the loading status and holds nothing up.
    while (!visible_items(stage::current().window().contentItem(), is_loading).isEmpty()
        && waited.elapsed() < longest_wait_ms) {
        QThread::msleep(1);
        // Finished pictures are handed over by posted events; without this call their status would
        // not change and the loop would run to its limit.
        QCoreApplication::sendPostedEvents();
    }
    // After the longest wait the picture is taken all the same; the result only tells whether the
    // file was written.
    return stage::current().draw().save(detail::to_qt(png_file), "PNG");
}

} // namespace engine::probe
