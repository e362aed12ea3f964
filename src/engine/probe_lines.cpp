#include "engine/detail/node.h"
#include "engine/detail/probe_items.h"
#include "engine/probe.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QJSValue>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <fmt/format.h>

// The probe's judgements of how the lines of a text are laid out: where they break, and whether they stay inside
// what the player sees as their box.
namespace engine::probe {

namespace {

using detail::own_text;

// Below this opacity an item counts as gone.
constexpr double unseen = 0.05;
// Less than this is the rounding of glyphs and lines.
constexpr double tolerance = 1;

// What a text is read on: a painted rectangle or a picture.
bool is_surface(QQuickItem const* item)
{
    if (item->width() <= 0 || item->height() <= 0)
        return false;
    constexpr int ready = 1; // QQuickImageBase::Ready
    if (item->inherits("QQuickImage"))
        return item->property("status").toInt() == ready;
    if (!item->inherits("QQuickRectangle"))
        return false;
    auto const* border = item->property("border").value<QObject*>();
    return item->property("color").value<QColor>().alpha() > 0 || !item->property("gradient").isNull()
        || (border && border->property("width").toDouble() > 0);
}

// Every visible text with something to show.
void collect_texts(QQuickItem* parent, double opacity, QList<QQuickItem*>& texts)
{
    for (auto* child : detail::living_children(parent)) {
        double const seen = opacity * child->opacity();
        if (!child->isVisible() || seen < unseen)
            continue;
        if (child->inherits("QQuickText") && child->width() > 0 && !own_text(*child).empty())
            texts.append(child);
        collect_texts(child, seen, texts);
    }
}

QList<QQuickItem*> visible_texts()
{
    settle_layout();
    QList<QQuickItem*> texts;
    collect_texts(detail::stage_item(), 1, texts);
    return texts;
}

QRectF on_stage(QQuickItem const* item, QRectF const& local)
{
    return item->mapRectToItem(detail::stage_item(), local);
}

QRectF box_on_stage(QQuickItem const* item)
{
    return on_stage(item, {0, 0, item->width(), item->height()});
}

// What the player reads the text on: the nearest control or surface above it, unless the item that holds it is
// unpainted and lays a surface under it first, as a pill under its word. None for a text in a list, which may be
// scrolled partly out of view.
QQuickItem const* frame_of(QQuickItem* text, QPointF middle)
{
    auto* holder = text->parentItem();
    if (!is_surface(holder) && !holder->inherits("QQuickMouseArea")) {
        QQuickItem const* widest = nullptr;
        for (auto* sibling : detail::living_children(holder)) {
            if (sibling == text)
                break;
            if (sibling->isVisible() && is_surface(sibling) && box_on_stage(sibling).contains(middle)
                && (!widest || sibling->width() > widest->width()))
                widest = sibling;
        }
        if (widest)
            return widest;
    }
    for (auto const* above = holder; above && above != detail::stage_item(); above = above->parentItem()) {
        if (above->inherits("QQuickFlickable"))
            return nullptr;
        if (is_surface(above) || (above->inherits("QQuickMouseArea") && above->isEnabled() && above->width() > 0))
            return above;
    }
    return nullptr;
}

// The font as drawn, after the text has shrunk to fit.
QFont drawn_font(QQuickItem const* item)
{
    auto font = item->property("font").value<QFont>();
    auto const drawn = item->property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
    if (drawn > 0)
        font.setPixelSize(drawn);
    return font;
}

std::string describe(QQuickItem const* item)
{
    return fmt::format("{} \"{}\"", detail::names_of(item), own_text(*item));
}

// Where the glyphs of its lines reach, in its own coordinates. Lines closer than the font's height start higher by the
// difference, so the first one reaches above the text's content.
QRectF inked_area(QQuickItem const* item)
{
    auto const content = detail::aligned_content(
        item, item->property("contentWidth").toDouble(), item->property("contentHeight").toDouble());
    constexpr int proportional = 0; // QQuickText::ProportionalHeight
    double const spacing = item->property("lineHeight").toDouble();
    double const font_height = std::ceil(QFontMetricsF(drawn_font(item)).height());
    double const rise
        = item->property("lineHeightMode").toInt() == proportional && spacing < 1 ? (1 - spacing) * font_height : 0;
    return content.adjusted(0, -rise, 0, 0);
}

} // namespace

std::vector<std::string> broken_words()
{
    static QRegularExpression const between_words(R"(\s+|(?<=-))");
    std::vector<std::string> found;
    for (auto const* item : visible_texts()) {
        constexpr int no_wrap = 0; // QQuickText::NoWrap
        if (item->property("wrapMode").toInt() == no_wrap)
            continue;
        QFontMetricsF const metrics(drawn_font(item));
        double const line
            = item->width() - item->property("leftPadding").toDouble() - item->property("rightPadding").toDouble();
        auto const words = detail::to_qt(own_text(*item)).split(between_words, Qt::SkipEmptyParts);
        auto const too_wide = [&](QString const& word) { return metrics.horizontalAdvance(word) > line + tolerance; };
        if (std::ranges::any_of(words, too_wide))
            found.push_back(describe(item));
    }
    return found;
}

std::vector<std::string> cut_lines()
{
    std::vector<std::string> found;
    for (auto* item : visible_texts()) {
        QRectF const inked = on_stage(item, inked_area(item));
        auto const* frame = frame_of(item, inked.center());
        if (!frame)
            continue;
        QRectF const room = box_on_stage(frame).adjusted(-tolerance, -tolerance, tolerance, tolerance);
        if (!room.contains(inked))
            found.push_back(fmt::format("{} on {}", describe(item), detail::names_of(frame)));
    }
    return found;
}

} // namespace engine::probe
