/*
 * Sells an extra helping of offline energy for crystals. show_and_wait() fills the popup and waits
 * for it to close; a tap meanwhile starts buy(), which pays, adds the energy and closes the popup.
 * m_bought carries the outcome back to the waiting routine.
 */
#include "shop/get_more_after_offline_controller.h"

#include "app/analytics.h"
#include "common/helpers.h"
#include "common/localization.h"
#include "common/text_format.h"
#include "model/live.h"
#include "model/logic.h"
#include "shop/mind_crystals.h"
#include "ui/common_energy_congrats.h"
#include "ui/screen_directory.h"

namespace velmora {

routine get_more_after_offline_controller::show_and_wait(double already_received_energy, double reward_energy)
{
    begin_showing();
    m_bought = false;
    auto const price = live::tunables().get_more_after_offline_price;
    auto const multiple = "x" + to_text(live::tunables().get_more_after_offline_mult);
    m_pice_text.set(to_text(price));
    m_get_more_desc_text.set(format_text(localization::localize("AFTEROFF_MESS_4_X"), multiple, price));
    m_reward_energy->set_big_number(reward_energy);

    bind_close();
    bind_guarded(m_shop_button, mind_crystals::open_shop);
    bind_guarded(m_use_crystals_button, [this, reward_energy] { routine_runner::execute(buy(reward_energy)); });
    update();
    co_await open_and_wait();

    // Only the shown total is worked out here, as buy() has already added the energy. With 100
    // received and 300 on offer, it is 400 after a purchase and 100 otherwise.
    double const received = helpers::clamp_big_number(already_received_energy + (m_bought ? reward_energy : 0));
    co_await screen_directory::instance->m_common_energy_congrats->show_and_wait(received, 0, "");
    live::save();
}

routine get_more_after_offline_controller::buy(double reward_energy)
{
    // A failed payment leaves the popup open.
    if (!co_await mind_crystals::pay(live::tunables().get_more_after_offline_price))
        co_return;
    live::model().add_energy(reward_energy);
    live::save();
    // Set before close(), since the waiting routine reads it next.
    m_bought = true;
    analytics::log_event("get_more_energy_for_crystals");
    close();
}

void get_more_after_offline_controller::update()
{
    auto const crystals = live::common().crystals;
    m_your_crystals.set(to_text(crystals));
    m_use_crystals_button.set_bool("affordable", crystals >= live::tunables().get_more_after_offline_price);
}

} // namespace velmora
