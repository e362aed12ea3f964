/*
 * Exchanges power or mind crystals for reality crystals. show() labels and binds the offer buttons
 * from the m_offers table, and on_frame() keeps their affordable look up to date. A tap runs
 * buy_reality_crystals(), which checks the balance, asks for consent if mind crystals are to be
 * spent, makes the exchange in the model, saves it and then shows the reward.
 */
#include "screens/meta/reality_crystals_creator_controller.h"

#include "app/analytics.h"
#include "app/shop_access.h"
#include "common/text_format.h"
#include "model/live.h"
#include "model/logic.h"
#include "screens/main/create_reality_crystals_animation.h"
#include "screens/main/disasters_controller.h"
#include "screens/main/energy_concentrator_controller.h"
#include "screens/meta/reward_receive_controller.h"
#include "ui/common_congrats.h"

namespace velmora {

// An offer with a price in mind crystals is judged by that alone; its power crystals are looked at
// only when the mind crystal price is 0. A balance equal to the price is enough.
bool reality_crystals_creator_controller::exchange::is_affordable() const
{
    return mind_crystals != 0 ? mind_crystals <= live::common().crystals
                              : power_crystals <= live::common().power_crystals;
}

routine reality_crystals_creator_controller::show()
{
    begin_showing();
    bind_close();
    bind_click(m_get_more_mind_crystals_button, [] { shop_access::get().open_crystal_shop(); });
    bind_click(m_get_more_power_crystals_button,
        [] { routine_runner::execute(disasters_controller::instance->m_energy_concentrator_controller->show()); });
    initialize_reality_crystals_creator();
    co_await open();
}

void reality_crystals_creator_controller::not_enough_power_crystals()
{
    energy_concentrator_controller::not_enough_power_crystals();
}

void reality_crystals_creator_controller::not_enough_mind_crystals()
{
    common_congrats::tell("NOT_ENOUGH_MC_2");
}

void reality_crystals_creator_controller::on_frame()
{
    for (auto const& offer : m_offers)
        offer.button.set_bool("affordable", offer.is_affordable());
}

void reality_crystals_creator_controller::initialize_reality_crystals_creator()
{
    // Drops the handlers of an earlier showing, so that one tap does not start several purchases.
    m_buttons_subscriptions.cancel();
    for (auto const& offer : m_offers) {
        offer.button.set_number("crystals", offer.reality_crystals);
        // The sum works as the price in either currency as long as one of the two is 0.
        offer.button.set_number("price", offer.power_crystals + offer.mind_crystals);
        on_click_with_sound(offer.button, m_buttons_subscriptions,
            [this, offer] { routine_runner::execute(buy_reality_crystals(offer)); });
    }
}

// Takes the offer by value, so the routine has its own copy across the waits.
routine reality_crystals_creator_controller::buy_reality_crystals(exchange offer)
{
    bool const costs_mind_crystals = offer.mind_crystals != 0;
    if (!offer.is_affordable()) {
        costs_mind_crystals ? not_enough_mind_crystals() : not_enough_power_crystals();
        co_return;
    }

    // Keeps a second tap from starting another purchase. The guard starts the buttons again on
    // every way out: a refused prompt, a failed exchange or the end of the reward display.
    m_buttons_subscriptions.pause();
    engine::scope_guard const resume(guard([this] { m_buttons_subscriptions.start(); }));
    if (costs_mind_crystals
        && !co_await disasters_controller::instance->show_prompt_spending_mind_crystals_and_wait(offer.mind_crystals))
        co_return;
    // The balance may have changed while the prompt was open, so the model's answer decides. On
    // false nothing is saved, logged or shown.
    if (!live::model().exchange_for_reality_crystals(offer.reality_crystals, offer.power_crystals, offer.mind_crystals))
        co_return;
    live::save();
    analytics::log_event("buy_rc_" + to_text(offer.reality_crystals));
    co_await reward_impl(offer.reality_crystals);
}

// Only displays the amount, which the exchange has already credited. The false leaves out the
// interstitial ad.
routine reality_crystals_creator_controller::reward_impl(int num_reality_crystals)
{
    co_await disasters_controller::instance->m_create_reality_crystals_animation->show_and_wait();
    co_await disasters_controller::instance->m_reward_receive_controller->show_and_wait(
        {.reality_crystals = num_reality_crystals}, false);
}

} // namespace velmora
