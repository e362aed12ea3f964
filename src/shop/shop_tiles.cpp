/*
 * Keeps the shop's tiles in step with the save. The boosters and the free gift read the live model
 * on each frame, so a change in crystals, stock or time needs no event to reach them. A stocked
 * booster adds the free uses to the price check of its base, and gets their number from its
 * subclass.
 */
#include "shop/shop_tiles.h"

#include "common/helpers.h"
#include "common/localization.h"
#include "common/text_format.h"
#include "model/live.h"
#include "shop/product_price_text.h"
#include "shop/purchase_availability.h"
#include "shop/time_warps.h"

namespace velmora {

new_shop_item::new_shop_item(engine::object root)
    : shop_tile(std::move(root))
{
    child<purchase_availability>("purchase_availability");
}

void booster_tile::set_price(std::int64_t crystals)
{
    m_price = crystals;
    m_price_text.set(to_text(crystals));
}

void booster_tile::on_frame()
{
    m_buy_button.set_bool("affordable", live::common().crystals >= m_price);
}

void stocked_booster_tile::on_frame()
{
    // This override replaces the base's, so without the call the affordable flag would stop
    // following the player's crystals.
    booster_tile::on_frame();
    auto const count = stock();
    m_free_use_holder.set_active(count > 0);
    m_free_panel_holder.set_active(count > 0);
    m_free_count_text.set(to_text(count));
}

std::int64_t time_warp_shop_item::stock() const
{
    auto const* count = time_warps::stock(m_days);
    // A length other than 1, 7 or 14 days gives null and counts as no stock. That includes 0, the
    // value of m_days until it is set.
    return count ? *count : 0;
}

std::int64_t accelerator_shop_item::stock() const
{
    return m_is_pack ? 0 : live::common().num_accelerators_to_use;
}

bool free_gift_time_warp_item::is_ready()
{
    // At the exact ready time the gift is still locked; it opens once that time has passed.
    return live::common().free_time_warp_ready_time < live::now();
}

void free_gift_time_warp_item::on_frame()
{
    bool const ready = is_ready();
    m_active_image.set_active(ready);
    m_inactive_image.set_active(!ready);
    m_lock.set_active(!ready);
    m_buy_button.set_interactable(ready);
    if (!ready) {
        auto const wait = helpers::seconds_to_formated_time(live::common().free_time_warp_ready_time - live::now(), 3);
        m_lock_message.set(format_text(localization::localize("WILL_BE_READY_IN_X"), wait));
    }
}

std::string no_ads_pack_item::product_id(int version)
{
    return store_products::id_of("no_ads_v" + to_text(version));
}

void no_ads_pack_item::set_version(int version)
{
    m_crystals.set("+" + to_text(live::tunables().no_ads_v0_crystals));
    child<product_price_text>("m_price_text")->set_product_id(product_id(version));
}

} // namespace velmora
