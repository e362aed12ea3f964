/*
 * Feeds a live amount to whichever number widget the layout provides. The constructor attaches
 * exactly one of the two, and each refresh passes the value to the one that exists.
 */
#include "screens/widgets/big_number_ui_updater_controller.h"

#include "common/sprite_in_text.h"

#include <cmath>

namespace velmora {

big_number_ui_updater_controller::big_number_ui_updater_controller(engine::object const& root)
    : refreshing_widget(root)
{
    if (root.find("m_name_holder"))
        m_number_with_name_ui_controller = engine::attach<number_with_name_ui_controller>(root);
    else
        m_number_line_ui_controller = engine::attach<number_line_ui_controller>(root);
    // An icon named in the layout leaves this mark empty, so energy isn't marked twice.
    if (m_type == world_amount::energy && root.get_string("icon").empty())
        m_icon = sprite_in_text::energy;
}

void big_number_ui_updater_controller::refresh()
{
    // Atoms are shown whole, so 3.7 becomes 3; other amounts keep their fraction.
    double const value = m_type == world_amount::atoms ? std::floor(current_value(m_type)) : current_value(m_type);
    if (m_number_line_ui_controller)
        m_number_line_ui_controller->set_big_number(value);
    if (m_number_with_name_ui_controller)
        m_number_with_name_ui_controller->set_big_number(m_icon, value);
}

} // namespace velmora
