/*
 * Turns a product id into goods in the save and then into popups. Crediting changes only the state
 * in memory, so the caller decides when to save: add_bought_product does it at once, while the
 * purchaser gathers the deliveries of a frame. Showing is a separate step that works the goods out
 * again from the catalogue and changes no balance. The start of the store is here too, guarded by
 * a flag that lasts for the whole process.
 */
#include "shop/shop_controller.h"

#include "app/analytics.h"
#include "app/application.h"
#include "app/mmp.h"
#include "common/saturating_cast.h"
#include "model/live.h"
#include "model/logic.h"
#include "screens/meta/reward_receive_controller.h"
#include "shop/purchaser.h"
#include "shop/purchasing.h"
#include "shop/thanks_for_purchasing.h"
#include "shop/time_warps.h"
#include "ui/common_congrats.h"
#include "ui/popups2.h"
#include "ui/screen_directory.h"

#include <utility>

namespace velmora {

namespace {

using enum purchase_item::product;
using goods = reward_receive_controller::collection;

// Kept for the whole process, so the request survives a change of scene.
struct store_start {
    bool initialize_requested = false;
};

// Copies the terms into the save, so a pass that is running keeps the terms it was bought on when
// the remote values change. The first period's crystals are paid at once, and the clock for the
// next reward starts now.
void start_premium_pass()
{
    auto& common = live::common();
    auto const& terms = live::tunables();
    common.premium_pass_duration_s = terms.premium_pass_duration_s;
    common.premium_pass_reward_period_s = terms.premium_pass_reward_period_s;
    common.premium_pass_crystals_reward_per_period = terms.premium_pass_crystals_reward_per_period;
    common.premium_pass_multiplier_one_time = terms.premium_pass_multiplier_one_time;
    common.crystals = saturating_add(common.crystals, common.premium_pass_crystals_reward_per_period);
    common.premium_pass_last_reward_time = live::now();
    common.premium_pass_end_time = common.premium_pass_last_reward_time + common.premium_pass_duration_s;
    common.premium_pass_world_index = 0;
}

void credit_pack(purchase_item::pack const& contents)
{
    // The pack's number picks the stock, so 7 adds one seven-day warp. A number without a stock
    // gives null and adds no warp.
    if (auto* warps = time_warps::stock(contents.m_time_warp))
        ++*warps;
    live::common().crystals = saturating_add(live::common().crystals, contents.m_crystals);
    // Multipliers add up: a multiplier of 2 with a count of 3 adds 6.
    live::world().permanent_multipliers += static_cast<double>(contents.m_multiplier * contents.m_multiplier_count);
    --live::common().offer_available;
}

// Gives the name of the analytics event.
char const* credit(purchase_item const& item)
{
    // A pack leaves the switch and is credited below, as would be a product that has no case here.
    // A new kind of product therefore needs its own case.
    switch (item.m_product) {
    case no_ads_pass_v0:
        shop_controller::apply_no_ads_pass();
        return "bought_no_ads_pass_v0";
    case premium_pass:
        start_premium_pass();
        return "bought_premium_pass";
    case crystals:
        live::common().crystals = saturating_add(live::common().crystals, item.m_amount);
        return "bought_crystals";
    case pack:
        break;
    }
    credit_pack(item.m_pack);
    return "bought_pack";
}

// Works out what the popups show, apart from what credit gives. A change to the goods in one has
// to be made in the other, or the player sees something else than was credited. A no-ads pass
// leaves everything at zero.
goods goods_to_show(purchase_item const& item)
{
    goods shown;
    if (item.m_product == crystals) {
        shown.mind_crystals = static_cast<int>(item.m_amount);
    } else if (item.m_product == premium_pass) {
        shown.mind_crystals = static_cast<int>(live::tunables().premium_pass_crystals_reward_per_period);
        shown.permanent_multipler = static_cast<int>(live::tunables().premium_pass_multiplier_one_time);
    } else if (item.m_product == pack) {
        auto const& contents = item.m_pack;
        shown.mind_crystals = static_cast<int>(contents.m_crystals);
        shown.permanent_multipler = static_cast<int>(contents.m_multiplier * contents.m_multiplier_count);
        shown.time_warps_1d = contents.m_time_warp == 1 ? 1 : 0;
        shown.time_warps_7d = contents.m_time_warp == 7 ? 1 : 0;
        shown.time_warps_14d = contents.m_time_warp == 14 ? 1 : 0;
    }
    return shown;
}

} // namespace

void shop_controller::add_bought_product(std::string const& product_id, std::string const& transaction_id)
{
    // False means that the product is unknown or the transaction was delivered before; nothing has
    // changed then, so there is nothing to save.
    if (!credit_bought_product(product_id, transaction_id))
        return;
    live::save();
    application::instance().save_on_cloud();
}

bool shop_controller::credit_bought_product(std::string const& product_id, std::string const& transaction_id)
{
    auto const* item = store_products::find(product_id);
    auto const key = delivery_key(transaction_id);
    // Both checks come before the first change, so a refused delivery leaves the save as it was.
    if (!item || live::common().has_delivered(key))
        return false;
    // Recorded in the same call as the goods, with no wait between them, so a save holds both or
    // neither. Without a transaction id nothing is recorded, and each call credits again.
    if (!key.empty())
        live::common().delivered_transactions.push_back(key);
    live::common().add_purchase(item->m_price_value);
    auto const* event = credit(*item);
    purchasing::on_log_purchase(product_id);
    mmp::send_ad_and_purchase_dependent_one_time_events(true);
    analytics::log_event(event);
    return true;
}

void shop_controller::apply_no_ads_pass()
{
    // One reading of the clock serves both the save and the worlds, so they agree on when the pass
    // starts and ends. Time left on a running pass is not added: a 30-day pass bought again with
    // 10 days left ends 30 days from now.
    auto const now = live::now();
    live::common().no_ads_pass_end_time = now + live::tunables().no_ads_pass_duration_s;
    logic::apply_ad_removal_pass_to_all_worlds(now, live::common().no_ads_pass_end_time);
}

void shop_controller::show_reward_popups(std::string const& product_id, bool reward_immediately)
{
    auto const* item = store_products::find(product_id);
    if (!item)
        return;
    auto const shown = goods_to_show(*item);

    // The store may answer in the middle of a universe switch, when there is no screen to show anything on.
    if (!reward_immediately || !screen_directory::instance) {
        // The multiplier comes second here but last in pack_rewards. All of these are plain
        // numbers, so a mix-up would compile.
        application::instance().push_pending_reward(shown.mind_crystals, shown.permanent_multipler, 0, 0, 0,
            shown.time_warps_1d, shown.time_warps_7d, shown.time_warps_14d);
        return;
    }
    // The goods are captured by value, because the popup may call this after the function has
    // returned. A no-ads pass gets the thanks alone, as it has no goods to show.
    auto show_goods = [shown, has_goods = item->m_product != no_ads_pass_v0] {
        if (has_goods) {
            routine_runner::execute(pack_rewards(shown.mind_crystals, shown.time_warps_1d, shown.time_warps_7d,
                shown.time_warps_14d, shown.permanent_multipler));
        }
    };
    routine_runner::execute(popups2::instance->unique<thanks_for_purchasing>()->show_and_wait(show_goods));
}

routine shop_controller::pack_rewards(
    int crystals, int time_warp_1d, int time_warp_7d, int time_warp_14d, int multiplier)
{
    // The fields are named because the parameters come in another order, with the multiplier last.
    goods const shown{.mind_crystals = crystals,
        .time_warps_1d = time_warp_1d,
        .time_warps_7d = time_warp_7d,
        .time_warps_14d = time_warp_14d,
        .permanent_multipler = multiplier};
    co_await screen_directory::instance->m_reward_receive_controller->show_and_wait(shown, false);
}

routine shop_controller::no_ads_pack(int crystals, std::string text)
{
    // The message has to be over before the crystals appear, so the two popups do not overlap.
    co_await common_congrats::show_shared(std::move(text));
    co_await pack_rewards(crystals, 0, 0, 0, 0);
}

void shop_controller::on_purchase(purchase_item const& entry)
{
    purchasing::log_with_progress(entry);
}

routine shop_controller::request_initialize_iaps_if_needed()
{
    // The exchange sets the flag and gives its old value, so only the first caller starts the
    // store and waits. Later callers return at once, whether or not the store is ready;
    // call_when_initialized serves those who need it ready.
    if (std::exchange(engine::process_wide<store_start>().initialize_requested, true))
        co_return;
    analytics::log_event("purchaser_initialize");
    purchaser::instance().initialize();
    co_await wait_until([] { return purchaser::instance().is_initialized(); });
}

} // namespace velmora
