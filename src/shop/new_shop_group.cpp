/*
 * Fills a shop section with tiles, each made under the group's root and given its texts, picture
 * and tap handler. Store products take their price from the store by product id, while boosters go
 * through add_booster() with a price from the caller. Handlers are bound into the caller's bag, so
 * the screen that owns the bag controls how long they last. Texts that depend on tunables are
 * composed once, when the tile is made.
 */
#include "shop/new_shop_group.h"

#include "common/localization.h"
#include "common/text_format.h"
#include "model/live.h"
#include "shop/shop_tiles.h"
#include "shop/time_warps.h"
#include "ui/base_controller.h"

#include <cmath>

namespace velmora {

namespace {

using localization::localize;

template <typename Tile>
engine::ref<Tile> add_booster(
    engine::object const& section, subscriptions& bag, std::int64_t price, new_shop_group::action on_buy)
{
    auto tile = engine::instantiate<Tile>(section);
    tile->set_price(price);
    on_click_with_sound(tile->m_buy_button, bag, std::move(on_buy));
    return tile;
}

std::string describe_time_warp(int days)
{
    // One day takes the singular text and two or more the plural. The hint about villains is added
    // only when a warp of this length would earn nothing.
    auto text = format_text(localize(days > 1 ? "GET_ENERGY_DAYS_X_MULTIPLE" : "GET_ENERGY_DAYS_X_SINGLE"), days);
    if (time_warps::earns_nothing(days))
        text += " " + localize("MAKE_SURE_HAVE_VILLAINS") + "!";
    return text;
}

} // namespace

std::int64_t new_shop_group::get_old_amount(std::int64_t current, std::int64_t value_increased_percentage)
{
    // Divides the growth back out: 150 after 50 percent gives 150 / 1.5 = 100. Taking 50 percent
    // off 150 would wrongly give 75. The percentage must not be -100, which would make the divisor
    // zero.
    double const growth = static_cast<double>(value_increased_percentage) / 100 + 1;
    return std::llrint(static_cast<float>(static_cast<double>(current) / growth));
}

void new_shop_group::add_item(subscriptions& bag, std::string const& product_id, item_type type,
    engine::sprite const& picture, bool best_value, bool popular, store_products::buy_action on_buy)
{
    auto const* product = store_products::find(product_id);
    // An unknown product adds no tile at all, so the row ends up one shorter and on_buy is
    // dropped.
    if (!product)
        return;
    auto const tile = engine::instantiate<new_shop_item>(root());
    tile->m_amount_text.set(type == item_type::crystal ? to_text(product->m_amount) : "");
    tile->m_product_image.set(picture);
    tile->m_best_value_game_object.set_active(best_value);
    tile->m_popular_game_object.set_active(popular);
    store_products::show_price(bag, tile->m_price_text, product_id);
    // The handler keeps its own copy of the id, since the tap comes after the caller's string may
    // be gone.
    on_click_with_sound(tile->m_buy_button, bag, [product_id, on_buy = std::move(on_buy)] { on_buy(product_id); });
}

void new_shop_group::add_time_warp_item(subscriptions& bag, int days, int price, action on_buy)
{
    auto const tile = add_booster<time_warp_shop_item>(root(), bag, price, std::move(on_buy));
    tile->m_days = days;
    // Only lengths for which stock() holds have a picture of their own: 7 days would then use
    // icons/time_warp_7d. Other lengths share the plain icon.
    tile->m_product_image.set(
        {time_warps::stock(days) ? format_text("icons/time_warp_{0}d", days) : "icons/time_warp"});
    tile->m_amount_text.set(format_text("{0}-{1} {2}", days, localize("DAY"), localize("TIME_WARP")));
    tile->m_small_amount_text.set(to_text(days) + localize("DAY_SHORT"));
    tile->m_desc_text.set(describe_time_warp(days));
}

void new_shop_group::add_multiplier_item(subscriptions& bag, int multiplier, int price, action on_buy)
{
    auto const tile = add_booster<multiplier_shop_item>(root(), bag, price, std::move(on_buy));
    tile->m_product_image.set({"icons/multiplier"});
    tile->m_amount_text.set(format_text("x{0} {1}", multiplier, localize("MULTIPLIER")));
    tile->m_small_amount_text.set("x" + to_text(multiplier));
    tile->m_desc_text.set(format_text(localize("APPLIES_PERM_MULT_X"), multiplier));
}

void new_shop_group::add_accelerator_item(subscriptions& bag, bool is_pack, std::int64_t price, action on_buy)
{
    auto const tile = add_booster<accelerator_shop_item>(root(), bag, price, std::move(on_buy));
    tile->m_is_pack = is_pack;
    tile->m_product_image.set({is_pack ? "icons/accelerator_pack" : "icons/accelerator"});
    tile->m_amount_text.set(localize(is_pack ? "ACCELERATOR_PACK" : "ACCELERATOR"));
    // Only the single accelerator states its strength, read from the tunables now; the pack has a
    // fixed description.
    tile->m_desc_text.set(is_pack
            ? localize("ACCELERATOR_PACK_DESC")
            : format_text(localize("ACCELERATOR_DESC_X"), "x" + to_text(live::tunables().accelerator_value)));
}

void new_shop_group::add_ad_boost_multiplier_item(subscriptions& bag, std::int64_t price, action on_buy)
{
    // Reuses the multiplier tile but leaves its small amount text as the layout has it.
    auto const tile = add_booster<multiplier_shop_item>(root(), bag, price, std::move(on_buy));
    tile->m_product_image.set({"icons/ad_boost"});
    tile->m_amount_text.set(localize("AD_WATCH_BOOST_SHOP_TITLE"));
    tile->m_desc_text.set(format_text(
        localize("AD_WATCH_BOOST_SHOP_DESC_X"), "x" + to_text(live::tunables().ad_watch_energy_boost_mult)));
}

void new_shop_group::add_dammy()
{
    engine::instantiate("shop/spacer", root());
}

} // namespace velmora
