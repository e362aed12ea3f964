/*
 * Lets the player choose a number of power crystals and pay for them with energy. Each change of
 * the number passes through choose_count(), which also redraws price, colour and buttons. A
 * purchase is made by the model, then saved, and only then shown as a reward.
 */
#include "screens/main/energy_concentrator_controller.h"

#include "app/analytics.h"
#include "common/helpers.h"
#include "common/sprite_in_text.h"
#include "common/text_format.h"
#include "model/live.h"
#include "model/logic.h"
#include "screens/main/create_power_crystals_animation.h"
#include "screens/main/disasters_controller.h"
#include "screens/meta/reward_receive_controller.h"
#include "ui/common_congrats.h"
#include "ui/ui_hooks.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr engine::color affordable_color{1, 1, 1, 1};
constexpr engine::color too_dear_color{1, 0, 0, 1};

} // namespace

routine energy_concentrator_controller::show()
{
    begin_showing();
    bind_close();
    bind_silent(m_increase_button, [this] { choose_count(m_power_crystals_to_create_value + 1); });
    bind_silent(m_decrease_button, [this] { choose_count(m_power_crystals_to_create_value - 1); });
    bind_silent(m_create_power_crystals_button, [this] { create(); });
    // Each opening starts again at 1, drawn before the popup appears.
    choose_count(1);
    co_await open();
}

void energy_concentrator_controller::not_enough_power_crystals()
{
    common_congrats::tell("NOT_ENOUGH_PC_2");
}

void energy_concentrator_controller::choose_count(int count)
{
    // A step down from 1 would give 0 and is lifted back to 1.
    m_power_crystals_to_create_value = std::max(1, count);
    update_energy_concentrator_ui();
}

void energy_concentrator_controller::update_energy_concentrator_ui()
{
    auto const& model = live::model();
    int const count = m_power_crystals_to_create_value;
    double const price = model.get_price_of_power_crystals_to_create(count);
    // A price equal to the energy is affordable. The raw price is compared; the clamped one is
    // only for display.
    bool const is_affordable = price <= live::world().energy;
    auto const color = is_affordable ? affordable_color : too_dear_color;

    m_power_crystals_to_create.set(to_text(count));
    m_energy_to_spend.set_color(color);
    m_energy_to_spend.set(sprite_in_text::get_energy_colorized(color)
        + helpers::to_game_string(helpers::clamped(price), ui_hooks::get().is_scientific_notation()));
    m_decrease_button.set_interactable(count > 1);
    // Looks one step ahead: with 4 chosen, the price of 5 must stay below the model's biggest
    // number.
    m_increase_button.set_interactable(model.get_price_of_power_crystals_to_create(count + 1) < model.m_biggest_number);
    m_create_power_crystals_button.set_interactable(is_affordable);
}

void energy_concentrator_controller::create()
{
    int const count = m_power_crystals_to_create_value;
    // On refusal nothing is logged, saved or shown, and the chosen number stays.
    if (!live::model().create_power_crystals(count))
        return;
    analytics::log_event("buy_pc");
    // Saved before the animation, so leaving the game while it plays does not lose the purchase.
    live::save();
    routine_runner::execute(reward_impl(count));
    // The reward routine has its own copy of the count, so it can be reset at once; this also
    // redraws the price against the remaining energy.
    choose_count(1);
}

routine energy_concentrator_controller::reward_impl(int num_power_crystals)
{
    // The popups belong to the main screen; the reward follows when the animation has ended.
    co_await disasters_controller::instance->m_create_power_crystals_animation->show_and_wait();
    co_await disasters_controller::instance->m_reward_receive_controller->show_and_wait(
        {.power_crystals = num_power_crystals}, false);
}

} // namespace velmora
