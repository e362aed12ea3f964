/*
 * Declares a popup that pairs two widgets for each of the two gains, one a number line, with a
 * caption supplied by the caller.
 */
#pragma once

#include "ui/centre_popup.h"
#include "ui/number_line_ui_controller.h"
#include "ui/value_with_power_ui_controller.h"

namespace velmora {

// Celebrates the energy and dark energy just gained, until the next touch.
class common_energy_congrats : public centre_popup {
public:
    static constexpr auto layout = "ui/common_energy_congrats";
    using centre_popup::centre_popup;

    routine show_and_wait(double energy, double dark_energy, std::string lower_lable_text);

private:
    // The base is built before these members, so child() can already search the layout. The
    // string, not the member's name, selects the object.
    engine::ref<value_with_power_ui_controller> m_energy = child<value_with_power_ui_controller>("m_energy");
    engine::ref<value_with_power_ui_controller> m_dark_energy = child<value_with_power_ui_controller>("m_dark_energy");
    engine::ref<number_line_ui_controller> m_energy2 = child<number_line_ui_controller>("m_energy2");
    engine::ref<number_line_ui_controller> m_dark_energy2 = child<number_line_ui_controller>("m_dark_energy2");
    engine::text m_lower_lable = child("m_lower_lable");
};

} // namespace velmora
