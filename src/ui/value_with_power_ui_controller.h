#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

namespace velmora {

// Writes an amount in the old format into a pair of texts: the mantissa times ten, and the exponent.
void set_value_with_power(engine::text const& value, engine::text const& power, double number);

// Shows an amount in the old format: a mantissa times ten, with a raised exponent. Its item is a ValueWithPower.
class value_with_power_ui_controller : public engine::component {
public:
    using component::component;

    void set_big_number(double number) const { set_value_with_power(m_value, m_power, number); }

    engine::text m_value = child("m_value");
    engine::text m_power = child("m_power");
};

} // namespace velmora
