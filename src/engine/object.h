#pragma once

#include "engine/color.h"
#include "engine/signal.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace detail {
struct node;
}

// Stage units: x to the right, y down.
struct point {
    double x = 0;
    double y = 0;
};

struct rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    point center() const { return {x + width / 2, y + height / 2}; }
    bool operator==(rect const&) const = default;
};

// A checked handle to an item of a layout. Once the item is destroyed the handle is false, its setters do nothing and
// its getters give defaults. Setting the value that was set last costs a comparison, so screens may do it every frame.
class object {
public:
    object() = default;
    explicit object(std::shared_ptr<detail::node> node)
        : m_node(std::move(node))
    {
    }

    explicit operator bool() const;
    bool operator==(object const& other) const;

    std::string name() const;
    void set_name(std::string_view) const;
    object parent() const;
    std::vector<object> children() const;
    // The nearest descendant of that name, or a path "a/b". Names inside another component come last. `child` throws
    // when there is none, naming the layout and the field; `find` gives an absent handle.
    object child(std::string_view path) const;
    object find(std::string_view path) const;

    void set_active(bool) const;
    // Its own flag, whatever its ancestors' are.
    bool active_self() const;
    bool active_in_hierarchy() const;
    // Whether it can reach the screen: active in the hierarchy, and neither it nor an ancestor wholly transparent.
    bool is_drawn() const;

    // Sibling order is the order of drawing, of hits and of layout groups.
    void bring_to_front() const;
    void set_sibling_index(int) const;

    // Gone at once for every handle; the memory is freed at the end of the frame.
    void destroy() const;
    void destroy_after(double seconds) const;

    // Any property that the layout declares. An unknown name throws.
    void set_bool(char const* property, bool) const;
    void set_number(char const* property, double) const;
    void set_string(char const* property, std::string_view) const;
    void set_color(char const* property, color) const;
    bool get_bool(char const* property) const;
    double get_number(char const* property) const;
    std::string get_string(char const* property) const;
    color get_color(char const* property) const;
    object get_object(char const* property) const;
    bool has_property(char const* property) const;

    void set_alpha(double alpha) const { set_number("opacity", alpha); }
    void set_scale(double scale) const { set_number("scale", scale); }

    // Listens to any signal of the item, such as "pressed".
    connection listen(char const* signal_name, std::function<void()> listener) const;

    // Where it is on the stage, as of the last layout pass (see `settle_layout`).
    rect bounds() const;
    // Converts a point of the stage to this object's own coordinates.
    point from_stage(point) const;
    // Whether it is shown at that point of the stage, covered or not.
    bool contains(point) const;

    detail::node* node() const;

private:
    std::shared_ptr<detail::node> m_node;
};

// Makes the layout assets/layouts/<layout>.qml the last child of `parent`, with the components that it places.
object instantiate(std::string_view layout, object const& parent);

// Starts compiling a layout on another thread, ahead of its first use, which waits for what is left of it.
void preload_layout(std::string_view layout);

// Brings sizes and positions up to date now; they otherwise are at the end of each frame.
void settle_layout();

} // namespace engine
