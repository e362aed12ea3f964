/*
 * Puts a bottom tab into its initial state, unselected and available, then tints its icon for the
 * current universe.
 */
#include "screens/widgets/bottom_panel_button_controller.h"

#include "configs/disaster_color_preset.h"
#include "model/live.h"

namespace velmora {

bottom_panel_button_controller::bottom_panel_button_controller(engine::object root)
    : component(std::move(root))
{
    select(false);
    available(true);
}

// Once is enough: another universe comes with another scene.
void bottom_panel_button_controller::on_start()
{
    // A universe without a preset keeps the icon's layout colour.
    if (auto const* scheme = color_presets::get().find(live::common().world_index))
        m_icon.set_color(scheme->m_bottom_panel_buttons.get_modified_color(m_icon.get_color()));
}

} // namespace velmora
