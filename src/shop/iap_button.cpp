/*
 * Binds a button to one store product, showing its price and passing the purchase result to the
 * caller.
 */
#include "shop/iap_button.h"

#include "common/debug.h"
#include "shop/store_products.h"

namespace velmora {

void iap_button::set_product_id(subscriptions& bag, std::string const& product_id, purchaser::result_callback on_action)
{
    auto on_result = guard([product_id, on_action = std::move(on_action)](bool bought) {
        if (bought)
            debug::log("BOUGHT:" + product_id);
        on_action(bought);
    });
    // Disabled before the callback is registered, so that the purchaser's readiness is what
    // enables the button, and not the other way round.
    m_button.set_interactable(false);
    store_products::show_price(bag, m_price, product_id);
    purchaser::instance().call_when_initialized(bag, [button = m_button] { button.set_interactable(true); });
    store_products::bind_when_ready(bag, m_button, product_id,
        [on_result](std::string const& id) { purchaser::instance().buy_product(id, on_result); });
}

} // namespace velmora
