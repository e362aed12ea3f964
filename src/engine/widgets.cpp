/*
 * Turns typed widget calls into property access and signals on the item behind the handle. A text
 * keeps its rich source beside the markup it draws, so that reading gives back what was set.
 * Animator clips run on the tween list.
 */
#include "engine/widgets.h"

#include "engine/detail/node.h"
#include "engine/lifetime.h"
#include "engine/log.h"
#include "engine/texts.h"
#include "engine/tween.h"

#include <QFont>

namespace engine {

namespace {

int inline_sprite_size(QQuickItem const& item, std::string_view rich_text)
{
    constexpr int usual_size = 16;
    if (rich_text.find("<sprite") == std::string_view::npos)
        return usual_size;
    int const font_size = item.property("font").value<QFont>().pixelSize();
    // A font sized in points reports a pixel size of -1, hence the fallback.
    return font_size > 0 ? font_size : usual_size;
}

struct refusal_answer {
    std::function<void()> answer;
};

} // namespace

void on_refused_press(std::function<void()> answer)
{
    // There is one answer for the whole process; a later call replaces it.
    process_wide<refusal_answer>().answer = std::move(answer);
}

void refuse_press()
{
    if (auto const& answer = process_wide<refusal_answer>().answer)
        contain_faults(answer);
}

void text::set(std::string_view rich_text) const
{
    auto* target = node();
    if (!target || target->rich_text == rich_text)
        return;
    target->rich_text = rich_text;
    set_string("text", to_styled_text(rich_text, inline_sprite_size(*target->item, rich_text)));
}

std::string text::get() const
{
    return node() && node()->rich_text ? *node()->rich_text : to_plain_text(get_string("text"));
}

void bar::set_fill(double fill) const
{
    // Finer than any bar is wide, so that a slow bar is not set, and drawn again, every frame.
    constexpr double steps = 1000;
    // A fill of 0.12345 becomes 123 / 1000 = 0.123. The comparison is false for NaN, which
    // therefore gives 0.
    set_number("fill", fill > 0 ? std::round(std::min(fill, 1.0) * steps) / steps : 0);
}

bool button::interactable() const
{
    return get_bool("interactable");
}

void button::click() const
{
    detail::deliver_signal(object(*this), "clicked");
}

// The player changes these two properties as well, so what was set last says nothing about them.
void input_field::set(std::string_view value) const
{
    if (node())
        node()->find_property("text").access.write(detail::to_qt(value));
}

void scroll_view::set_offset(double value) const
{
    if (!node())
        return;
    // A flick still in motion would carry the content away from the offset written next.
    QMetaObject::invokeMethod(node()->item, "cancelFlick");
    node()->find_property("contentY").access.write(value);
}

connection input_field::on_changed(std::function<void(std::string const&)> listener) const
{
    return listen("textChanged", [field = *this, listener = std::move(listener)] { listener(field.get()); });
}

double scroll_view::maximum_offset() const
{
    // Content of 1200 in a view of 800 scrolls by 400 at most; content shorter than the view gives
    // 0.
    return std::max(0.0, get_number("contentHeight") - get_number("height"));
}

void animator::play(std::string_view clip) const
{
    // This must come before the new tween, which it would otherwise end as well. It stops every
    // tween on the object, not just the one on progress.
    kill_tweens(*this);
    set_string("clip", clip);
    set_number("progress", 0);
    // An unknown clip has length -1, held to 0 here, so progress jumps to 1 at the next tween
    // update.
    tween(*this, "progress", 1, std::max(0.0, clip_length(clip)), ease::linear);
}

double animator::clip_length(std::string_view clip) const
{
    auto const clips = node() ? node()->find_property("clips").access.read().toMap() : QVariantMap();
    return clips.value(detail::to_qt(clip), -1).toDouble();
}

} // namespace engine
