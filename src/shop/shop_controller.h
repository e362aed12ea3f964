#pragma once

#include "shop/shop_list.h"
#include "ui/centre_popup.h"

#include <cstdint>

namespace velmora {

struct purchase_item;

// The popup that sells mind crystals for money. Its static members deliver every store product, and need no screen.
class shop_controller : public centre_popup {
public:
    static constexpr std::string_view layout = "shop/shop_controller";
    using centre_popup::centre_popup;

    // Ends once the popup has appeared.
    routine show();
    routine hide() override;

    // Delivery: shop_controller_delivery.cpp

    // Credits one unit of the product and saves. The store's transaction id, if any, is saved with the goods, in the
    // same write: the goods of a transaction that the save holds already are not credited again (has_delivered).
    static void add_bought_product(std::string const& product_id, std::string const& transaction_id = {});
    // The same without the save, for the store's deliveries, which are saved together. Says whether it credited.
    static bool credit_bought_product(std::string const& product_id, std::string const& transaction_id);
    // Starts the pass, or starts a running one over.
    static void apply_no_ads_pass();
    // Thanks the player and shows the goods, or leaves them for the main screen to show when it is free.
    static void show_reward_popups(std::string const& product_id, bool reward_immediately);
    static routine pack_rewards(int crystals, int time_warp_1d, int time_warp_7d, int time_warp_14d, int multiplier);
    // Shows a message, and then the crystals that came with the removal of ads.
    static routine no_ads_pack(int crystals, std::string text);
    // Logs the purchase with the player's progress, if that log is switched on.
    static void on_purchase(purchase_item const& entry);
    // Starts the store, once per run, and waits until it is ready.
    static routine request_initialize_iaps_if_needed();

    bool m_is_showen = false;

private:
    void on_frame() override { update_parameters(); }
    void update_parameters();
    void on_buy_product(std::string const& product_id);

    engine::text m_crystals_amount = child("m_crystals_amount");
    shop_list m_items{child("m_items")};
    subscriptions m_buy_subscriptions;
};

} // namespace velmora
