/*
 * Fills the popup with one fixed store product and waits until it is closed, while on_frame()
 * keeps the countdown current. A product that cannot be found ends the flow before anything is
 * shown.
 */
#include "shop/first_time_buyer_special_offer_controller.h"

#include "model/live.h"
#include "shop/store_products.h"

namespace velmora {

routine first_time_buyer_special_offer_controller::show_and_wait()
{
    auto const product_id = store_products::id_of("first_time_buyer_special_offer_v0");
    auto const* offer = store_products::find(product_id);
    if (!offer)
        co_return;
    show_contents(offer->m_pack);
    m_available.set("");
    m_price.set(offer->m_price);
    m_discount_percentage.set("50%");
    // Any purchase on record hides this image.
    if (!live::common().purchases.empty())
        m_first_time_image.set_active(false);

    co_await appear();
    bind_buttons(product_id);
    co_await leave_when_closed();
    co_await next_frame();
}

void first_time_buyer_special_offer_controller::on_frame()
{
    show_countdown(live::common().first_time_offer_end_time);
}

} // namespace velmora
