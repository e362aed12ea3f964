/*
 * Binds the two links of the power crystal popup: one starts the energy concentrator's window
 * through the shared disasters_controller, the other opens the crystal upgrades.
 */
#include "screens/meta/power_crystal_info_controller.h"

#include "screens/main/disasters_controller.h"
#include "screens/main/energy_concentrator_controller.h"

namespace velmora {

void power_crystal_info_controller::bind_links()
{
    bind_link(m_open_gec_button,
        [] { routine_runner::execute(disasters_controller::instance->m_energy_concentrator_controller->show()); });
    bind_link(m_use_button, open_crystal_upgrades);
}

} // namespace velmora
