/*
 * Sells a pack of quick warps for crystals. Agreeing to the prompt only sets a flag and closes the
 * window; the charge and the credit follow in deliver, once the window has disappeared.
 */
#include "screens/main/warps_controller.h"

#include "app/analytics.h"
#include "app/shop_access.h"
#include "common/localization.h"
#include "common/saturating_cast.h"
#include "common/text_format.h"
#include "model/live.h"
#include "screens/main/disasters_controller.h"
#include "screens/meta/reward_receive_controller.h"

#include <limits>
#include <utility>

namespace velmora {

routine warps_controller::show_and_wait()
{
    begin_showing();
    describe_pack();
    co_await appear();
    bind_close();
    bind_click(m_buy_button, [this] { routine_runner::execute(ask_to_buy()); });
    co_await wait_until_closed();
    co_await disappear();
    // Reading the flag also clears it, so one purchase is delivered once.
    if (std::exchange(m_is_bought, false))
        co_await deliver();
    co_await shop_access::get().offer_interstitial();
}

void warps_controller::describe_pack()
{
    auto const& tunables = live::tunables();
    // One hour is passed as "1 hour" and 1, four hours as "4 hours" and 4.
    auto const hours = tunables.quick_warps_hours;
    // The bare number comes last, for languages that bring their own unit.
    m_message.set(format_text(localization::localize("WARPS_PACK_X"), tunables.quick_warps_pack_count,
        to_text(hours) + (hours == 1 ? " hour" : " hours"), hours));
    m_price.set(to_text(tunables.quick_warps_price));
}

routine warps_controller::ask_to_buy()
{
    auto const price = live::tunables().quick_warps_price;
    if (live::common().crystals < price) {
        shop_access::get().open_crystal_shop();
    } else if (co_await disasters_controller::instance->show_prompt_spending_mind_crystals_and_wait(price)) {
        // If the window was closed while the prompt was up, the flag stays false; otherwise the
        // next showing would charge for it.
        m_is_bought = is_open();
        close();
    }
}

routine warps_controller::deliver()
{
    auto const price = live::tunables().quick_warps_price;
    auto const count = live::tunables().quick_warps_pack_count;
    // Checked again, as the balance may have changed since the prompt.
    if (live::common().crystals < price)
        co_return;
    analytics::log_event("quick_warps_bought");
    live::common().crystals -= price;
    auto const credited
        = credit_up_to<std::int64_t>(live::common().quick_warps_available, count, std::numeric_limits<int>::max());
    // Saved before the reward is shown, so quitting during it loses neither the payment nor the
    // warps.
    live::save();
    co_await disasters_controller::instance->m_reward_receive_controller->show_and_wait(
        {.quick_time_warps = static_cast<int>(credited)}, false);
}

} // namespace velmora
