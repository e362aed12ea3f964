#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

namespace velmora {

// Shows an amount in the old format: a mantissa times ten, with a raised exponent. Its item is a ValueWithPower.
class value_with_power_ui_controller : public engine::component {
public:
    using component::component;

    void set_big_number(double number) const;

    engine::text m_value = child("m_value");
    engine::text m_power = child("m_power");
};

} // namespace velmora
