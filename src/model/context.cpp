/*
 * Builds the shared context on first use, with a purchase catalogue made from fixed entries, and
 * finds those entries by product id.
 */
#include "model/context.h"

#include "common/debug.h"
#include "model/hooks.h"

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

using product = purchase_item::product;

purchase_item make_item(const std::string& name, product kind, std::int64_t amount, float price)
{
    return {.m_id = purchase_item::id_prefix + name,
        .m_type = purchase_item::type::consumable,
        .m_amount = amount,
        .m_product = kind,
        .m_price_value = price};
}

// The amount is 1 because it counts packs; what a pack holds is in m_pack.
purchase_item make_pack(const std::string& name, purchase_item::pack contents, float price)
{
    auto item = make_item(name, product::pack, 1, price);
    item.m_pack = contents;
    return item;
}

std::vector<purchase_item> make_catalogue()
{
    return {
        make_item("no_ads_pass_v0", product::no_ads_pass_v0, 1, 14.99f),
        make_pack("special_offer_v5", {3500, 27, 5, 14}, 99.99f),
        make_pack("special_offer_v4", {700, 27, 2, 14}, 49.99f),
        make_pack("special_offer_v3", {300, 12, 2, 7}, 19.99f),
        make_pack("special_offer_v2", {150, 12, 1, 7}, 9.99f),
        make_pack("special_offer_v1", {90, 3, 1, 7}, 4.99f),
        make_pack("special_offer_v0", {50, 3, 1, 1}, 1.99f),
        make_pack("first_time_buyer_special_offer_v0", {155, 3, 1, 1}, 7.99f),
        make_item("xsmall_crystals_amount", product::crystals, 20, 1.99f),
        make_item("small_crystals_amount", product::crystals, 55, 4.99f),
        make_item("medium_crystals_amount", product::crystals, 115, 9.99f),
        make_item("large_crystals_amount", product::crystals, 240, 19.99f),
        make_item("xlarge_crystals_amount", product::crystals, 625, 49.99f),
        make_item("xxlarge_crystals_amount", product::crystals, 1300, 99.99f),
    };
}

} // namespace

// The flag is set before the ads service starts, so a nested call from that service gets this
// instance instead of starting ads a second time.
context& context::current()
{
    auto& instance = engine::process_wide<context>();
    // The ads service starts outside the constructor because it may ask for the context itself.
    if (!std::exchange(instance.m_initialized, true))
        shop_hooks::get().initialize_ads();
    return instance;
}

context::context()
    : m_purchases(make_catalogue())
{
    // Each call of the lambda reads show_log afresh, so a remote value takes effect without
    // registering again. Once the context is gone, the answer is false.
    debug::set_show_log_source([self = engine::ref(this)] { return self && self->m_config.show_log; });
}

// The id must include the prefix that make_item() adds. The pointer aims into m_purchases, so
// adding or removing entries there can leave it dangling.
purchase_item* context::find_purchase(std::string_view id)
{
    const auto found = std::ranges::find(m_purchases, id, &purchase_item::m_id);
    return found == m_purchases.end() ? nullptr : &*found;
}

} // namespace velmora
