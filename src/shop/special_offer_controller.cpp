/*
 * Runs the save's current offer as a popup and then gives an interstitial ad its turn.
 * show_and_wait looks up the catalogue entry, show_offer fills the window and stays until it has
 * closed, and on_frame meanwhile updates the countdown and ends the offer on time.
 */
#include "shop/special_offer_controller.h"

#include "common/debug.h"
#include "model/live.h"
#include "shop/ads.h"
#include "shop/store_products.h"

#include <algorithm>

namespace velmora {

// The worth of one unit of each content, in the same money as m_price_value. Changing one changes
// the discount shown for packs that contain it.
constexpr float value_of_crystal = 0.08F;
constexpr float value_of_multiplier = 0.33F;
constexpr float value_of_warp_day = 0.28F;

int special_offer_controller::discount_percentage(purchase_item const& offer)
{
    auto const& pack = offer.m_pack;
    float const value = static_cast<float>(pack.m_crystals) * value_of_crystal
        + static_cast<float>(pack.m_multiplier * pack.m_multiplier_count) * value_of_multiplier
        + static_cast<float>(pack.m_time_warp) * value_of_warp_day;
    // 100 crystals, a multiplier of 2 three times and 7 warp days are worth 8 + 1.98 + 1.96 =
    // 11.94. At a price of 2.99 that leaves 0.7496, and the cast cuts it to 74. A price above the
    // worth is clamped to 0.
    return static_cast<int>(std::clamp(1 - offer.m_price_value / value, 0.F, 1.F) * 100);
}

routine special_offer_controller::show_and_wait()
{
    auto const* offer
        = store_products::find(store_products::id_of("special_offer_v" + to_text(live::common().offer_version)));
    // Without an entry there is neither a popup nor an ad.
    if (!offer)
        co_return;
    co_await show_offer(*offer);
    co_await next_frame();
    co_await ads::offer_interstitial();
}

routine special_offer_controller::show_offer(purchase_item offer)
{
    // Being a local of the routine, it lasts through both awaits; a temporary would end with this
    // line.
    auto const frozen = engine::hold_flag(s_block_renew);
    show_contents(offer.m_pack);
    bind_buttons(offer.m_id);
    m_available.set(
        format_text("Available {0}/{1}", live::common().offer_available, live::common().offer_initial_count));
    store_products::show_price(m_buy_subscriptions, m_price, offer.m_id);
    m_discount_percentage.set(to_text(discount_percentage(offer)) + "%");
    co_await appear();
    co_await leave_when_closed();
}

void special_offer_controller::on_frame()
{
    show_countdown(live::common().offer_end_time);
    if (live::common().offer_end_time < live::now())
        close();
}

void special_offer_controller::on_buy_product(std::string const& product_id, std::function<void(bool)> ready)
{
    debug::log("BUYING:" + product_id);
    // The purchase is left to the base, with the callback wrapped for the logs. The id is captured
    // by value, since the callback may run after the reference has ended.
    offer_popup::on_buy_product(product_id, [product_id, ready = std::move(ready)](bool bought) {
        debug::log("BOUGHT:" + product_id);
        debug::bright_log(
            "application.instance.data.common.offer_available:" + to_text(live::common().offer_available));
        ready(bought);
    });
}

} // namespace velmora
