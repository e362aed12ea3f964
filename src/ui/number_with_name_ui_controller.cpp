/*
 * Splits a number into amount and name, then puts the name on the amount's line or in its own
 * label, depending on the notation.
 */
#include "ui/number_with_name_ui_controller.h"

#include "common/helpers.h"
#include "ui/ui_hooks.h"

namespace velmora {

void number_with_name_ui_controller::set_big_number(std::string_view icon, double number) const
{
    bool const scientific = ui_hooks::get().is_scientific_notation();
    auto const amount = helpers::get_number_and_name(number, scientific);
    auto line = std::string(icon) + amount.m_number;
    if (scientific)
        line.append(" ").append(amount.m_name);
    m_number.set(line);
    m_name.set(amount.m_name);
    // An empty name hides the holder in either notation.
    m_name_holder.set_active(!scientific && !amount.m_name.empty());
}

} // namespace velmora
