/*
 * Supplies the steps from which a subclass builds a timed offer: fill in the pack, bind the
 * buttons, refresh the countdown and clean up after closing. show_contents() must come before
 * bind_buttons(), because it cancels the bag that the buy button is bound into.
 */
#include "shop/offer_popup.h"

#include "common/helpers.h"
#include "common/text_format.h"
#include "model/live.h"
#include "shop/purchaser.h"
#include "shop/store_products.h"
#include "shop/time_warps.h"

#include <algorithm>
#include <array>

namespace velmora {

int offer_popup::picture_size(std::int64_t crystals)
{
    static constexpr std::array next_size_from{50, 101, 501, 1001};
    // The size is one plus the number of thresholds reached, from 1 to 5: 49 crystals give 1, 50
    // give 2, 500 give 3 and 1001 give 5.
    return 1 + static_cast<int>(std::ranges::count_if(next_size_from, [=](int least) { return crystals >= least; }));
}

void offer_popup::show_contents(purchase_item::pack const& contents)
{
    begin_showing();
    m_buy_subscriptions.cancel();

    m_crystals_amount.set(to_text(contents.m_crystals));
    m_crystals_icon.set(store_products::crystals_picture(picture_size(contents.m_crystals)));

    // The multipliers are shown as one product: three of x2 read as x6.
    auto const multiplier = "x" + to_text(contents.m_multiplier * contents.m_multiplier_count);
    m_multiplier_title.set(multiplier + " Multiplier");
    m_multiplier_desc.set("Applies a permanent " + multiplier + " Energy Multiplier in this universe.");
    m_multiplier_small.set(multiplier);

    auto const days = contents.m_time_warp;
    auto const span = to_text(days) + (days >= 2 ? "-Days" : "-Day");
    auto const* warning = time_warps::earns_nothing(days) ? " Make sure you have Villains!" : "";
    m_time_warp_title.set(span + " Time Warp");
    m_time_warp_desc.set("Get " + span + " worth of energy instantly!" + warning);
    m_time_warp_small.set(to_text(days) + "d");
}

void offer_popup::bind_buttons(std::string const& product_id)
{
    bind_close();
    // The store's answer is ignored, so a refused purchase closes the popup just as a completed
    // one does.
    on_click_with_sound(m_buy_button, m_buy_subscriptions,
        [this, product_id] { on_buy_product(product_id, guard([this](bool) { close(); })); });
}

void offer_popup::show_countdown(std::int64_t end_time)
{
    auto const seconds = end_time - live::now();
    m_time_remain.set("Time remaining: " + (seconds < 0 ? "0s" : helpers::seconds_to_formated_time(seconds, 2)));
}

routine offer_popup::leave_when_closed()
{
    co_await wait_until_closed();
    // The buy binding goes first, so a tap during the closing animation cannot start a purchase.
    m_buy_subscriptions.cancel();
    purchaser::instance().on_shop_closed();
    co_await disappear();
}

void offer_popup::on_buy_product(std::string const& product_id, std::function<void(bool)> ready)
{
    purchaser::instance().buy_product(m_buy_subscriptions, product_id, std::move(ready));
}

} // namespace velmora
