#include "engine/detail/node.h"
#include "engine/detail/probe_items.h"
#include "engine/probe.h"

#include <QFont>
#include <algorithm>
#include <fmt/format.h>
#include <optional>
#include <vector>

// The probe's judgements of how the screen looks: what covers what, and how small its texts are drawn.
namespace engine::probe {

namespace {

using detail::own_text;

enum class kind { text, control, floating, glyph };

struct part {
    QQuickItem* item;
    kind what;
    QRectF whole; // In stage units.
    QRectF shown; // The part of it that its clipping ancestors let through.
};

// Icons this small are details of their control that a floating item must leave uncovered, such as an arrow.
constexpr double glyph_size = 32;
// Below this opacity an item counts as gone.
constexpr double unseen = 0.05;
// Overlaps thinner than this are the rounding of neighbours.
constexpr double touching = 0.5;

QRectF on_stage(QQuickItem const* item, QRectF const& local)
{
    return item->mapRectToItem(detail::stage_item(), local);
}

// Where its glyphs are drawn, which is less than its box when it is aligned inside a wider or higher one.
QRectF text_area(QQuickItem const* item)
{
    if (!item->inherits("QQuickText"))
        return {0, 0, item->width(), item->height()};
    return detail::aligned_content(item, std::min(item->property("contentWidth").toDouble(), item->width()),
        std::min(item->property("contentHeight").toDouble(), item->height()));
}

std::optional<kind> kind_of(QQuickItem const* item)
{
    if (item->property("ornament").toBool())
        return std::nullopt;
    if (item->property("floating").toBool())
        return kind::floating;
    if (detail::draws_text(item))
        return own_text(*item).empty() ? std::nullopt : std::optional(kind::text);
    if (item->inherits("QQuickMouseArea"))
        return item->isEnabled() ? std::optional(kind::control) : std::nullopt;
    bool const is_icon = item->inherits("QQuickImage") && !item->property("sprite").toString().isEmpty();
    if (is_icon && std::max(item->width(), item->height()) <= glyph_size)
        return kind::glyph;
    return std::nullopt;
}

// In drawing order: by z among siblings, then in the order of creation.
void collect(QQuickItem* parent, double opacity, QRectF const& clip, std::vector<part>& parts)
{
    auto const living = detail::living_children(parent);
    std::vector<std::pair<double, qsizetype>> order;
    order.reserve(static_cast<std::size_t>(living.size()));
    for (qsizetype i = 0; i < living.size(); ++i)
        order.emplace_back(living[i]->z(), i);
    std::ranges::sort(order);
    for (auto const [z, index] : order) {
        auto* child = living[index];
        double const seen = opacity * child->opacity();
        if (!child->isVisible() || seen < unseen)
            continue;
        QRectF const box = on_stage(child, {0, 0, child->width(), child->height()});
        if (auto const what = kind_of(child)) {
            auto const whole = *what == kind::text ? on_stage(child, text_area(child)) : box;
            if (auto const shown = whole & clip; shown.width() > touching && shown.height() > touching)
                parts.push_back({child, *what, whole, shown});
        }
        collect(child, seen, child->clip() ? clip & box : clip, parts);
    }
}

bool is_background(part const& outer, part const& inner)
{
    return outer.what == kind::control
        && outer.whole.adjusted(-touching, -touching, touching, touching).contains(inner.shown);
}

// Which kinds of things may not lie on one another: a floating item may touch a control, which is how it marks it.
bool may_clash(kind lower, kind upper)
{
    if (lower == kind::floating || upper == kind::floating)
        return lower != kind::control && upper != kind::control;
    return lower != kind::glyph && upper != kind::glyph;
}

bool clash(part const& lower, part const& upper)
{
    if (!may_clash(lower.what, upper.what) || lower.item->isAncestorOf(upper.item)
        || upper.item->isAncestorOf(lower.item))
        return false;
    auto const common = lower.shown & upper.shown;
    if (common.width() <= touching || common.height() <= touching)
        return false;
    return !is_background(lower, upper) && !is_background(upper, lower);
}

std::string describe(part const& each)
{
    auto const text = each.what == kind::text ? fmt::format(" \"{}\"", own_text(*each.item)) : "";
    return detail::names_of(each.item) + text;
}

// The part lies wholly under a later control that hides it, as the screen beneath a window does.
bool is_out_of_play(std::vector<part> const& parts, std::size_t index)
{
    auto const& lower = parts[index];
    return std::ranges::any_of(parts.begin() + std::ptrdiff_t(index) + 1, parts.end(), [&](part const& upper) {
        return !upper.item->isAncestorOf(lower.item) && !upper.item->property("seeThrough").toBool()
            && is_background(upper, lower);
    });
}

std::vector<std::string> covered_parts(QQuickItem const* scope)
{
    settle_layout();
    auto* stage = detail::stage_item();
    std::vector<part> parts;
    collect(stage, 1, {0, 0, stage->width(), stage->height()}, parts);
    auto const is_inside
        = [&](part const& each) { return scope && (each.item == scope || scope->isAncestorOf(each.item)); };
    std::vector<bool> in_play(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i)
        in_play[i] = is_inside(parts[i]) || !is_out_of_play(parts, i);

    std::vector<std::string> found;
    for (std::size_t lower = 0; lower < parts.size(); ++lower) {
        for (std::size_t upper = lower + 1; upper < parts.size() && in_play[lower]; ++upper) {
            bool const wanted = !scope || is_inside(parts[lower]) || is_inside(parts[upper]);
            if (wanted && in_play[upper] && clash(parts[lower], parts[upper]))
                found.push_back(fmt::format("{} over {}", describe(parts[upper]), describe(parts[lower])));
        }
    }
    return found;
}

} // namespace

std::vector<std::string> covered_parts()
{
    return covered_parts(nullptr);
}

std::vector<std::string> covered_parts(object const& within)
{
    auto const* scope = detail::item_of(within);
    return scope ? covered_parts(scope) : std::vector<std::string>{};
}

std::vector<std::string> texts_smaller_than(double pixels)
{
    settle_layout();
    auto* stage = detail::stage_item();
    std::vector<part> parts;
    collect(stage, 1, {0, 0, stage->width(), stage->height()}, parts);
    std::vector<std::string> found;
    for (auto const& each : parts) {
        if (each.what != kind::text)
            continue;
        auto const* item = each.item;
        auto const font = item->property("font").value<QFont>();
        double size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72;
        if (item->inherits("QQuickText") && item->property("fontSizeMode").toInt() != 0)
            size = std::min(size, item->property("minimumPixelSize").toDouble());
        // The window's own scale as well as the stage's and that of every item above it.
        QLineF const unit(item->mapToScene({0, 0}), item->mapToScene({0, 1}));
        if (size * unit.length() < pixels - 0.01)
            found.push_back(fmt::format("{} at {:.1f} px", describe(each), size * unit.length()));
    }
    return found;
}

} // namespace engine::probe
