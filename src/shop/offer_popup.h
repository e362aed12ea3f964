#pragma once

#include "model/purchase_item.h"
#include "ui/centre_popup.h"

namespace velmora {

// A popup that sells one pack of mind crystals, a multiplier and a time warp against a countdown. Any answer of the
// store closes it.
class offer_popup : public centre_popup {
public:
    using centre_popup::centre_popup;

    // Which heap of crystals pictures that amount.
    static int picture_size(std::int64_t crystals);

protected:
    // Drops the bindings of the last showing.
    void show_contents(purchase_item::pack const& contents);
    void bind_buttons(std::string const& product_id);
    void show_countdown(std::int64_t end_time);
    routine leave_when_closed();

    virtual void on_buy_product(std::string const& product_id, std::function<void(bool)> ready);

    engine::text m_discount_percentage = child("m_discount_percentage");
    engine::text m_available = child("m_available");
    engine::text m_price = child("m_price");
    subscriptions m_buy_subscriptions;

private:
    engine::button m_buy_button = child("m_buy_button");
    engine::text m_multiplier_title = child("m_multiplier_title");
    engine::text m_multiplier_small = child("m_multiplier_small");
    engine::text m_multiplier_desc = child("m_multiplier_desc");
    engine::text m_time_warp_title = child("m_time_warp_title");
    engine::text m_time_warp_small = child("m_time_warp_small");
    engine::text m_time_warp_desc = child("m_time_warp_desc");
    engine::text m_crystals_amount = child("m_crystals_amount");
    engine::image m_crystals_icon = child("m_crystals_icon");
    engine::text m_time_remain = child("m_time_remain");
};

} // namespace velmora
