/*
 * Links the store's catalogue to the widgets that sell from it. Ids are built from short names,
 * and the same id then finds the entry, the price and the purchase. Prices and buttons wait for
 * the purchaser through the caller's bag.
 */
#include "shop/store_products.h"

#include "common/debug.h"
#include "model/live.h"
#include "shop/purchaser.h"
#include "ui/base_controller.h"

namespace velmora::store_products {

std::string id_of(std::string_view name)
{
    return purchase_item::id_prefix + std::string(name);
}

std::string no_ads_pass_id()
{
    return id_of("no_ads_pass_v" + to_text(live::tunables().no_ads_pass_iap_version_index));
}

purchase_item const* find(std::string const& product_id)
{
    auto const* item = context::current().find_purchase(product_id);
    if (!item)
        debug::error("product id not found: " + product_id);
    return item;
}

std::string price_of(std::string_view product_id)
{
    // Asks the catalogue directly instead of through find, so a missing product gives an empty
    // price without logging an error.
    auto const* item = context::current().find_purchase(product_id);
    return item ? item->m_price : "";
}

engine::sprite crystals_picture(int size)
{
    return {"icons/crystals_" + to_text(size)};
}

void show_price(subscriptions& bag, engine::text const& price, std::string const& product_id)
{
    price.set("");
    // The capture copies the text handle and the id, because the callback may run after this
    // function has returned.
    purchaser::instance().call_when_initialized(bag, [=] { price.set(price_of(product_id)); });
}

void bind_when_ready(subscriptions& bag, engine::button const& button, std::string const& product_id, buy_action on_buy)
{
    auto on_press = [product_id, on_buy = std::move(on_buy)] { on_buy(product_id); };
    // The bag is held by reference, so it must outlive the bindings made through it.
    purchaser::instance().call_when_initialized(
        bag, [&bag, button, on_press] { on_guarded_click(button, bag, on_press); });
}

} // namespace velmora::store_products
