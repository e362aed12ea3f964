/*
 * Splits the number once and fills both texts from that result, so mantissa and exponent belong
 * together.
 */
#include "ui/value_with_power_ui_controller.h"

#include "common/helpers.h"

namespace velmora {

void set_value_with_power(engine::text const& value, engine::text const& power, double number)
{
    auto const amount = helpers::get_number_and_power_of_10(number);
    value.set(amount.number_str_with_10);
    power.set(amount.power_str);
}

} // namespace velmora
