#pragma once

#include "engine/object.h"
#include "engine/resources.h"

namespace engine {

// A handle that knows what kind of item it refers to. Each converts from the object that `child` finds.
class widget : public object {
public:
    widget() = default;
    widget(object item)
        : object(std::move(item))
    {
    }
};

// An item with a `text` property. It takes the game's rich text.
class text : public widget {
public:
    using object::set_color;
    using widget::widget;

    void set(std::string_view rich_text) const;
    // The text that was set last, or what the layout says without its tags.
    std::string get() const;
    void set_color(color value) const { set_color("color", value); }
};

// An item with `sprite` and `tint`.
class image : public widget {
public:
    using object::get_color;
    using object::set_color;
    using widget::widget;

    void set(sprite const& picture) const { set_string("sprite", picture.path); }
    sprite get() const { return {get_string("sprite")}; }
    void set_color(color value) const { set_color("tint", value); }
    color get_color() const { return get_color("tint"); }
};

// An item with `fill`.
class bar : public widget {
public:
    using widget::widget;

    // Held to 0..1; what is not a number counts as empty.
    void set_fill(double) const;
};

// What answers a press on any button that cannot be used yet, besides the button's own shake: the game plays a sound.
// Layouts report such a press with `Stage.refuse()`.
void on_refused_press(std::function<void()> answer);
void refuse_press();

// A MouseArea with `interactable`. While that is off it swallows taps and gives no click.
class button : public widget {
public:
    using widget::widget;

    connection on_click(std::function<void()> listener) const { return listen("clicked", std::move(listener)); }
    void set_interactable(bool value) const { set_bool("interactable", value); }
    bool interactable() const;
    // A click without a press or a release.
    void click() const;
};

// An item whose `text` the player edits. Its text is plain.
class input_field : public widget {
public:
    using widget::widget;

    void set(std::string_view) const;
    std::string get() const { return get_string("text"); }
    connection on_changed(std::function<void(std::string const&)> listener) const;
};

// A vertical Flickable whose `content` property is the item that holds its rows.
class scroll_view : public widget {
public:
    using widget::widget;

    object content() const { return get_object("content"); }
    // How far the view's top lies below the content's top.
    double offset() const { return get_number("contentY"); }
    double maximum_offset() const;
    void set_offset(double) const;
    void scroll_to_top() const { set_offset(0); }
};

// An item with `clips` (name to seconds), `clip` and `progress`. Playing runs `progress` from 0 to 1 on game time,
// and the layout derives its looks from that.
class animator : public widget {
public:
    using widget::widget;

    void play(std::string_view clip) const;
    // -1 when there is no such clip.
    double clip_length(std::string_view clip) const;
};

} // namespace engine
