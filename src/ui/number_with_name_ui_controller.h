#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

namespace velmora {

// Shows an amount over the name of its magnitude, or beside its exponent in scientific notation. Its item is a
// NumberWithName.
class number_with_name_ui_controller : public engine::component {
public:
    using component::component;

    void set_big_number(double number) const { set_big_number({}, number); }
    // With a sprite tag in front.
    void set_big_number(std::string_view icon, double number) const;

    engine::text m_number = child("m_number");
    engine::text m_name = child("m_name");
    engine::object m_name_holder = child("m_name_holder");
};

// Every text draws sprite tags, so the one widget serves for both.
using rich_number_with_name_ui_controller = number_with_name_ui_controller;

} // namespace velmora
