/*
 * Shows the energy and dark energy gained, each prepared for both number formats, and waits for a
 * touch.
 */
#include "ui/common_energy_congrats.h"

#include "ui/ui_hooks.h"

namespace velmora {

static void show_gain(double amount, value_with_power_ui_controller& old_format, number_line_ui_controller& new_format)
{
    bool const use_new = ui_hooks::get().use_new_numbers_format();
    old_format.set_big_number(amount);
    // An amount of 0 hides both displays. An amount of 5 shows just the one for the current
    // format.
    old_format.set_active(amount > 0 && !use_new);
    new_format.set_big_number(amount);
    new_format.set_active(amount > 0 && use_new);
}

routine common_energy_congrats::show_and_wait(double energy, double dark_energy, std::string lower_lable_text)
{
    begin_showing();
    m_lower_lable.set(lower_lable_text);
    show_gain(energy, *m_energy, *m_energy2);
    show_gain(dark_energy, *m_dark_energy, *m_dark_energy2);
    // Dark energy alone decides this, so a gain of both kinds also counts as dark.
    root().set_bool("dark", dark_energy > 0);
    co_await open_until_touched();
}

} // namespace velmora
