/*
 * Fills a popup from a universe's configuration and waits until it closes, by dismissal or by the
 * button that leads on to the universes window.
 */
#include "screens/main/world_ready_to_unlock_message_controller.h"

#include "common/localization.h"
#include "common/text_format.h"
#include "model/world_config.h"
#include "screens/main/disasters_controller.h"
#include "screens/main/worlds_controller.h"

namespace velmora {

routine world_ready_to_unlock_message_controller::show_and_wait(int world_index)
{
    begin_showing();
    bind_close();
    m_image.set(world_config::load(world_index).world_preview_sprite);
    m_world_name.set(localization::localize("WORLD_NAME_" + to_text(world_index)));
    bind_click(m_show_button, [this] {
        close();
        // Started on routine_runner, so showing the window does not depend on this popup.
        routine_runner::execute(disasters_controller::instance->m_worlds_controller->show());
    });
    co_await open_and_wait();
}

} // namespace velmora
