#pragma once

#include "shop/offer_popup.h"

namespace velmora {

// The rotating offer that the save names. It closes by itself when the offer ends.
class special_offer_controller : public offer_popup {
public:
    static constexpr std::string_view layout = "shop/special_offer_controller";
    // Keeps the model from replacing the offer while the player is looking at it.
    static inline bool s_block_renew = false;

    using offer_popup::offer_popup;

    // What the pack saves over buying its contents one by one, at the catalogue's default price.
    static int discount_percentage(purchase_item const& offer);

    routine show_and_wait();

private:
    routine show_offer(purchase_item offer);
    void on_frame() override;
    void on_buy_product(std::string const& product_id, std::function<void(bool)> ready) override;
};

} // namespace velmora
