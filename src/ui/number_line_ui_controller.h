#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

namespace velmora {

// Shows an amount and the name of its magnitude in one line, in the player's notation. Its item is a NumberLine.
class number_line_ui_controller : public engine::component {
public:
    using component::component;

    void set_big_number(double number, std::string_view additional_ending = {}) const;

    engine::text m_value = child("m_value");
};

} // namespace velmora
