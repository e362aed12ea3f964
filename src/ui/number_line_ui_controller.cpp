/*
 * Writes amount, space, magnitude name and ending as one text; the space stays even when the name
 * is empty.
 */
#include "ui/number_line_ui_controller.h"

#include "common/helpers.h"
#include "ui/ui_hooks.h"

namespace velmora {

void number_line_ui_controller::set_big_number(double number, std::string_view additional_ending) const
{
    auto amount = helpers::get_number_and_name(number, ui_hooks::get().is_scientific_notation());
    m_value.set(amount.m_number.append(" ").append(amount.m_name).append(additional_ending));
}

} // namespace velmora
