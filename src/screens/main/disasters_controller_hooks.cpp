/*
 * Answers the model's requests by opening the matching toast or popup. The functions that return a
 * routine hand over the popup's own, so the model can await its end; the others start the popup
 * and return at once.
 */
#include "screens/main/disasters_controller.h"

#include "app/wait_internet_connection.h"
#include "screens/main/energy_level_notification.h"
#include "screens/main/equivalent_congrats.h"
#include "screens/main/game_over_controller.h"
#include "screens/meta/reward_receive_controller.h"
#include "shop/after_offline_controller.h"
#include "ui/popups2.h"

namespace velmora {

bool disasters_controller::is_processing_offline_earnings() const
{
    // The gate asks this often, so the popup is not created merely to be asked: a null pointer
    // means it was never made and nothing is being processed.
    auto const* popup = m_after_offline_controller.if_made();
    return popup && popup->m_processing_offline_earnings;
}

void disasters_controller::show_level_toast(std::string const& message)
{
    m_energy_level_notification->show(message);
}

void disasters_controller::show_crystal_reward(int mind_crystals, int power_crystals, bool then_interstitial)
{
    // The reward fields not named here keep their defaults.
    routine_runner::execute(m_reward_receive_controller->show_and_wait(
        {.mind_crystals = mind_crystals, .power_crystals = power_crystals}, then_interstitial));
}

void disasters_controller::show_game_over()
{
    routine_runner::execute(m_game_over_controller->show_and_wait());
}

routine disasters_controller::show_offline_earnings()
{
    return m_after_offline_controller->show_and_wait();
}

routine disasters_controller::show_equivalent(std::string message, engine::sprite icon)
{
    return popups2::instance->unique<equivalent_congrats>()->show_and_wait(std::move(message), std::move(icon));
}

routine disasters_controller::wait_for_connection()
{
    return popups2::instance->unique<wait_internet_connection>()->show_and_wait_connection();
}

} // namespace velmora
