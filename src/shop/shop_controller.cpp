/*
 * Fills the crystal shop each time it is shown, sends taps on its products to the purchaser, and
 * offers an interstitial after it has closed.
 */
#include "shop/shop_controller.h"

#include "common/debug.h"
#include "model/live.h"
#include "model/logic.h"
#include "shop/ads.h"
#include "shop/purchaser.h"

namespace velmora {

routine shop_controller::show()
{
    m_is_showen = true;
    update_parameters();
    // The old bindings and items go before new ones are added, or a second showing would list each
    // product twice.
    m_buy_subscriptions.cancel();
    m_items.clear();
    live::model().m_changes_notifier.visited("shop");

    begin_showing();
    bind_close();
    m_items.add_crystal_products(m_buy_subscriptions, live::tunables().show_xsmall_crystals,
        [this](std::string const& product_id) { on_buy_product(product_id); });
    co_await open();
}

routine shop_controller::hide()
{
    m_is_showen = false;
    m_buy_subscriptions.cancel();
    // Lets a purchase that is still unanswered stop counting as running after a while.
    purchaser::instance().on_shop_closed();
    co_await disappear();
    co_await ads::offer_interstitial();
}

void shop_controller::update_parameters()
{
    m_crystals_amount.set(to_text(live::common().crystals));
}

void shop_controller::on_buy_product(std::string const& product_id)
{
    debug::log("BUYING!!!");
    purchaser::instance().buy_product(m_buy_subscriptions, product_id, [](bool) { debug::log("BOUGHT"); });
}

} // namespace velmora
