/*
 * Binds the two links of the reality crystal popup: one starts the universes window through the
 * shared disasters_controller, the other opens the crystal upgrades.
 */
#include "screens/meta/reality_crystal_info_controller.h"

#include "screens/main/disasters_controller.h"
#include "screens/main/worlds_controller.h"

namespace velmora {

void reality_crystal_info_controller::bind_links()
{
    bind_link(m_create_crystals_button,
        [] { routine_runner::execute(disasters_controller::instance->m_worlds_controller->show()); });
    bind_link(m_use_button, open_crystal_upgrades);
}

} // namespace velmora
