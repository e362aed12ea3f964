/*
 * Runs a popup from entrance to exit and gives derived popups the means to bind links in between.
 */
#include "screens/meta/info_popup.h"

#include "screens/main/disasters_controller.h"
#include "screens/main/upgrades_controller.h"

namespace velmora {

routine info_popup::show_and_wait()
{
    begin_showing();
    co_await appear();
    // Handlers are attached only after the entrance has finished.
    bind_close();
    bind_links();
    co_await wait_until_closed();
    co_await disappear();
    co_await next_frame();
}

void info_popup::bind_link(engine::button const& button, action open_screen)
{
    bind_click(button, [this, open_screen = std::move(open_screen)] {
        // The other screen is started before this popup begins to close.
        open_screen();
        close();
    });
}

void info_popup::open_crystal_upgrades()
{
    routine_runner::execute(
        disasters_controller::instance->m_upgrades_controller->show(upgrades_controller::tab_crystals));
}

} // namespace velmora
