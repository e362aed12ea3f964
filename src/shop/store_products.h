#pragma once

#include "common/subscriptions.h"
#include "engine/widgets.h"

#include <functional>
#include <string>
#include <string_view>

namespace velmora {

struct purchase_item;

// What every widget that sells a store product needs: its id, its entry, its price and its button.
namespace store_products {

using buy_action = std::function<void(std::string const& product_id)>;

std::string id_of(std::string_view name);
std::string no_ads_pass_id();

// The catalogue entry. A missing one is logged and gives null.
purchase_item const* find(std::string const& product_id);
// Empty until the store is ready, and for a product that is not in the catalogue.
std::string price_of(std::string_view product_id);
// The heap of mind crystals of that size, from 0 to 5.
engine::sprite crystals_picture(int size);

// Empties the text, and fills it once the store is ready.
void show_price(subscriptions& bag, engine::text const& price, std::string const& product_id);
// Once the store is ready, a press plays the click, pauses the bag against a double tap and runs the action.
void bind_when_ready(
    subscriptions& bag, engine::button const& button, std::string const& product_id, buy_action on_buy);

} // namespace store_products

} // namespace velmora
