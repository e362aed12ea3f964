#pragma once

#include "engine/object.h"

#include <string_view>
#include <utility>

namespace velmora {

// A window whose layout, and whatever else sets it apart, lie in a record of its kind, so that windows which differ
// only in such data share one class. Each kind still derives a type of its own, by which the screen directory, the
// root of its layout and the driver know it.
template <typename Window, auto const& Kind>
class window_of_kind : public Window {
public:
    static constexpr std::string_view layout = Kind.layout;

    explicit window_of_kind(engine::object root)
        : Window(std::move(root), Kind)
    {
    }
};

} // namespace velmora
