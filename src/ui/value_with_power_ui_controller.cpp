#include "ui/value_with_power_ui_controller.h"

#include "common/helpers.h"

namespace velmora {

void value_with_power_ui_controller::set_big_number(double number) const
{
    auto const amount = helpers::get_number_and_power_of_10(number);
    m_value.set(amount.number_str_with_10);
    m_power.set(amount.power_str);
}

} // namespace velmora
