#pragma once

#include "engine/component.h"
#include "shop/store_products.h"

#include <cstdint>

namespace velmora {

// One section of a shop screen: a row of up to three tiles. A tile only shows and reports taps, through the bindings of
// the screen that decides what a tap buys.
class new_shop_group : public engine::component {
public:
    using action = std::function<void()>;
    enum class item_type { crystal };

    static constexpr std::string_view layout = "shop/new_shop_group";
    using component::component;

    // What an amount was before it grew by that percentage.
    static std::int64_t get_old_amount(std::int64_t current, std::int64_t value_increased_percentage);

    void add_item(subscriptions& bag, std::string const& product_id, item_type type, engine::sprite const& picture,
        bool best_value, bool popular, store_products::buy_action on_buy);
    void add_time_warp_item(subscriptions& bag, int days, int price, action on_buy);
    void add_multiplier_item(subscriptions& bag, int multiplier, int price, action on_buy);
    void add_accelerator_item(subscriptions& bag, bool is_pack, std::int64_t price, action on_buy);
    void add_ad_boost_multiplier_item(subscriptions& bag, std::int64_t price, action on_buy);
    // An empty place in the row.
    void add_dammy();
};

} // namespace velmora
