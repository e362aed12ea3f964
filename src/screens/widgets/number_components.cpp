/*
 * Ties three widget classes to the names under which layouts ask for them; each string must match
 * the layouts' spelling exactly, or the widget is not found under that name.
 */
#include "screens/widgets/number_components.h"

#include "screens/widgets/big_number_ui_updater_controller.h"
#include "screens/widgets/global_value_text_controller.h"
#include "screens/widgets/value_with_power_updater_controller.h"

namespace velmora {

void register_number_components()
{
    engine::register_component<big_number_ui_updater_controller>("big_number_ui_updater_controller");
    engine::register_component<global_value_text_controller>("global_value_text_controller");
    engine::register_component<value_with_power_updater_controller>("value_with_power_updater_controller");
}

} // namespace velmora
