/*
 * Lets the buttons of the bottom panel open and close their windows, with one window open and one
 * button selected at a time. A tap on the tab of an open window closes it; a tap on another closes
 * the rest first. A window that closes itself only needs the buttons cleared.
 */
#include "screens/main/disasters_controller.h"

#include "milestones_statistics/achievements_controller.h"
#include "screens/main/dark_energy_controller.h"
#include "screens/main/upgrades_controller.h"
#include "screens/main/worlds_controller.h"
#include "screens/meta/managers_controller.h"
#include "screens/widgets/bottom_panel_button_controller.h"
#include "shop/boosters_controller.h"
#include "ui/base_controller.h"

namespace velmora {

namespace {

template <typename Window>
bool close_if_open(engine::lazy<Window> const& window)
{
    // The holder is asked first, so a window that is not open is left alone.
    if (!window.is_active())
        return false;
    routine_runner::execute(window->hide());
    return true;
}

} // namespace

template <typename Window>
void disasters_controller::bind_tab(tab const& button, engine::lazy<Window> const& window)
{
    // The window is captured by reference, so it must be a member that lives as long as the
    // binding.
    on_click_with_sound(button->m_button, m_subscriptions, [this, button, &window] {
        button->select(false);
        if (close_if_open(window))
            return;
        close_others();
        // This must follow close_others(), which deselects every button.
        button->select(true);
        routine_runner::execute(window->show());
    });
}

void disasters_controller::bind_tabs()
{
    bind_tab(m_statistics_button, m_achievements_controller);
    bind_tab(m_boosts_button, m_boosters_controller);
    bind_tab(m_upgrades_button, m_upgrades_controller);
    bind_tab(m_villains_button, m_managers_controller);
    bind_tab(m_multivers_button, m_worlds_controller);
    bind_tab(m_time_travel_button, m_dark_energy_controller);
}

void disasters_controller::update_tabs()
{
    // The label gives way while the boosters window is open.
    m_free_time_warp_lable_notification.set_active(!m_boosters_controller.is_active());
}

void disasters_controller::close_others()
{
    on_sliding_window_self_closed();
    close_if_open(m_achievements_controller);
    close_if_open(m_boosters_controller);
    close_if_open(m_upgrades_controller);
    close_if_open(m_managers_controller);
    close_if_open(m_worlds_controller);
    close_if_open(m_dark_energy_controller);
}

void disasters_controller::on_sliding_window_self_closed()
{
    for (auto const& button : m_bottom_buttons)
        button->select(false);
}

} // namespace velmora
