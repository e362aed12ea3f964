#pragma once

#include "engine/component.h"
#include "ui/ui_hooks.h"

namespace velmora {

// Keeps the one of two prepared objects that has the number format in force when it is made. Its item is a
// NumberFormats.
class number_format_visibility : public engine::component {
public:
    explicit number_format_visibility(engine::object const& root)
        : component(root)
    {
        bool const use_new = ui_hooks::get().use_new_numbers_format();
        root.get_object("oldFormat").set_active(!use_new);
        root.get_object("newFormat").set_active(use_new);
    }
};

} // namespace velmora
