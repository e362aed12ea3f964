/*
 * Binds the two links of a crystal popup, the first chosen by its kind, and supplies the functions
 * that open the source windows.
 */
#include "screens/meta/crystal_info_popup.h"

#include "screens/main/disasters_controller.h"
#include "screens/main/energy_concentrator_controller.h"
#include "screens/main/worlds_controller.h"

#include <utility>

namespace velmora {

// The kind is kept by reference, so it must outlive the popup, as the namespace constants do.
crystal_info_popup::crystal_info_popup(engine::object root, crystal_info_kind const& kind)
    : info_popup(std::move(root))
    , m_kind(kind)
    , m_source_button(child(kind.source_button))
{
}

void crystal_info_popup::bind_links()
{
    bind_link(m_source_button, m_kind.open_source);
    bind_link(m_use_button, open_crystal_upgrades);
}

void crystal_infos::open_energy_concentrator()
{
    routine_runner::execute(disasters_controller::instance->m_energy_concentrator_controller->show());
}

void crystal_infos::open_universes()
{
    routine_runner::execute(disasters_controller::instance->m_worlds_controller->show());
}

} // namespace velmora
