/*
 * Builds the shop page and starts its purchases. show() launches the filling and slides the page
 * in, while add_sections() appends one section per frame; a later fill() rebuilds the list in one
 * go. Crystal tiles go through start_purchase() to the on_buy_ routines, and store products
 * through on_buy_product() to the purchaser. The sections share two bags: m_subscriptions holds
 * the crystal tiles and the pass-ended events, m_buy_subscriptions the store products.
 * update_parameters() runs every frame and relies on the gift tile that add_free_gift() stores.
 */
#include "shop/boosters_controller.h"

#include "app/application.h"
#include "common/debug.h"
#include "common/saturating_cast.h"
#include "model/live.h"
#include "model/logic.h"
#include "screens/meta/permanent_multiplier_info_controller.h"
#include "screens/meta/snail_accelerator_info_controller.h"
#include "shop/ads.h"
#include "shop/mind_crystals.h"
#include "shop/pass_widgets.h"
#include "shop/purchaser.h"
#include "shop/shop_tiles.h"
#include "ui/screen_directory.h"
#include "ui/sounder2.h"

#include <array>

namespace velmora {

namespace {

struct priced {
    int amount;
    int crystals;
};

// Days, then price: {7, 25} sells seven days for 25 crystals. The days also select the free stock
// and end up in the analytics event names, so a new amount changes more than the tile.
constexpr std::array<priced, 3> time_warp_days{{{1, 10}, {7, 25}, {14, 40}}};
// The amount is added to the permanent multipliers, not multiplied with them: {12, 50} adds 12 for
// 50 crystals.
constexpr std::array<priced, 3> multipliers{{{3, 20}, {12, 50}, {27, 100}}};
// The pack is charged as two accelerators while on_buy_accelerator() adds three to the stock. At a
// price of 30 the pack costs 60.
constexpr int accelerators_paid_in_a_pack = 2;
constexpr double gift_visibility_bias = 50;

} // namespace

routine boosters_controller::show()
{
    live::model().m_changes_notifier.visited("boosters");
    // This only launches the filling. The first section waits for a frame, so open() starts on a
    // list that is still growing.
    fill(pace::section_per_frame);
    m_scroll_rect.scroll_to_top();
    co_await open();
}

routine boosters_controller::hide()
{
    // The filling stops first, so that no section is added to a page that is sliding out. Crystal
    // purchases already started are not held by this handle and run on.
    m_filling.stop();
    m_buy_subscriptions.cancel();
    purchaser::instance().on_shop_closed();
    screen_directory::instance->on_sliding_window_self_closed();
    co_await disappear();
    co_await ads::offer_interstitial();
}

void boosters_controller::update_parameters()
{
    auto const& gift = m_new_free_gift_time_warp_item;
    bool const ready = free_gift_time_warp_item::is_ready();
    // An arrow shows only while the gift is ready and its tile lies out of view on that arrow's
    // side, so the two depend on the scroll position and are set anew each frame.
    m_down_move_to_free_time_warp_button.set_active(
        ready && m_scroll_to_selected->is_object_hidden_down(gift, gift_visibility_bias));
    m_up_move_to_free_time_warp_button.set_active(
        ready && m_scroll_to_selected->is_object_hidden_up(gift, gift_visibility_bias));
    m_crystals_amount.set(to_text(live::common().crystals));
}

void boosters_controller::fill(pace speed)
{
    // An earlier filling may still be waiting between two sections. Left running, it would add the
    // rest of its sections to the new list and show them twice.
    m_filling.stop();
    m_buy_subscriptions.cancel();
    begin_showing();
    m_items.clear();
    // Hidden until add_mind_crystals() decides whether the note applies, as that section may come
    // several frames later.
    m_forced_ads_removal_remainder.set_active(false);
    m_ad_removal_pass_remain_controller->root().set_active(false);
    update_parameters();
    bind_header();
    // A pass that ends while the page is open changes which tiles belong in the list, so the whole
    // list is rebuilt at once.
    live::model().m_on_no_ads_pass_ended.subscribe(m_subscriptions, [this] { fill(); });
    live::model().m_on_premium_pass_ended.subscribe(m_subscriptions, [this] { fill(); });
    // The handle is kept so that hide() or the next fill() can stop the work between sections.
    m_filling = routine_runner::execute(add_sections(speed));
}

routine boosters_controller::add_sections(pace speed)
{
    using self = boosters_controller;
    // The order here is the order of the sections on the page.
    for (auto const add : {&self::add_time_warps, &self::add_multipliers, &self::add_accelerators_and_ad_boost,
             &self::add_ad_removals, &self::add_free_gift, &self::add_mind_crystals, &self::add_premium_pass}) {
        // With at_once the loop never suspends, so the page is not seen half built. Otherwise the
        // wait comes before each section, the first one included.
        if (speed == pace::section_per_frame)
            co_await next_frame();
        (this->*add)();
    }
}

void boosters_controller::bind_header()
{
    bind_close();
    bind_guarded(m_permanent_multipliers_button, [] {
        routine_runner::execute(
            screen_directory::instance->m_permanent_multiplier_info_controller->show_and_wait(false));
    });
    bind_guarded(m_crystals_multipliers_button, mind_crystals::open_shop);
    bind_guarded(m_accelerators_button, [] {
        routine_runner::execute(screen_directory::instance->m_snail_accelerator_info_controller->show_and_wait());
    });
}

void boosters_controller::add_time_warps()
{
    m_items.add_separator("TIME_WARPS");
    auto const section = m_items.add_group();
    for (auto const warp : time_warp_days) {
        // The pair is captured by value, because the tap comes long after the loop variable is
        // gone.
        section->add_time_warp_item(m_subscriptions, warp.amount, warp.crystals,
            [this, warp] { start_purchase(on_buy_time_warp(warp.amount, warp.crystals)); });
    }
}

void boosters_controller::add_multipliers()
{
    m_items.add_separator("MULTIPLIERS");
    auto const section = m_items.add_group();
    for (auto const multiplier : multipliers) {
        section->add_multiplier_item(m_subscriptions, multiplier.amount, multiplier.crystals,
            [this, multiplier] { start_purchase(on_buy_multiplier(multiplier.amount, multiplier.crystals)); });
    }
}

void boosters_controller::add_accelerators_and_ad_boost()
{
    auto const& tunables = live::tunables();
    if (!tunables.show_accelerators_in_shop && !tunables.show_ad_watch_energy_boost_in_shop)
        return;
    auto const section = m_items.add_group();
    if (tunables.show_accelerators_in_shop) {
        // The price is read again at the tap, whereas the pack below is charged the price worked
        // out here.
        section->add_accelerator_item(m_subscriptions, false, tunables.accelerator_price,
            [this] { start_purchase(on_buy_accelerator(false, live::tunables().accelerator_price)); });
        auto const pack_price
            = saturating_multiply<std::int64_t>(accelerators_paid_in_a_pack, tunables.accelerator_price);
        section->add_accelerator_item(m_subscriptions, true, pack_price,
            [this, pack_price] { start_purchase(on_buy_accelerator(true, pack_price)); });
    }
    if (tunables.show_ad_watch_energy_boost_in_shop) {
        section->add_ad_boost_multiplier_item(m_subscriptions, tunables.ad_watch_energy_boost_price,
            [this] { start_purchase(on_buy_ad_watch_boost(live::tunables().ad_watch_energy_boost_price)); });
    }
}

void boosters_controller::add_ad_removals()
{
    if (live::tunables().show_no_ads_pass_in_shop && !live::model().is_no_ads_pass_active()) {
        m_items.add_separator("NO_ADS_PASS");
        // Buying the pass refills the page, and the check above then leaves this tile out.
        m_items.add<no_ads_pass_controller>()->fill(m_buy_subscriptions, buy_and_refill());
    }
    // For a developer the purchase is forgotten and saved on every fill. This has to come before
    // the check below, so that the pack is offered again after it was bought.
    if (application::instance().m_is_developer) {
        live::common().no_ads_forever = false;
        live::save();
    }
    if (live::tunables().show_no_ads_forever_in_shop && !live::common().no_ads_forever)
        add_no_ads_pack(0);
}

void boosters_controller::add_no_ads_pack(int version)
{
    auto const title = m_items.add_separator("REMOVE_ALL_ADS")->root();
    auto const tile = m_items.add<no_ads_pack_item>();
    tile->set_version(version);
    // Hides the heading along with the tile, without rebuilding the list. Both handles are
    // captured by value, since the callback runs after this method has returned.
    auto const hide_offer = [title, card = tile->root()] {
        title.set_active(false);
        card.set_active(false);
    };
    on_click_with_sound(tile->m_buy_button, m_buy_subscriptions,
        [this, version, hide_offer] { on_buy_product(no_ads_pack_item::product_id(version), hide_offer); });
}

void boosters_controller::add_free_gift()
{
    if (!live::model().use_free_gift_time_warp())
        return;
    m_items.add_separator("FREE");
    auto const gift = m_items.add<free_gift_time_warp_item>();
    m_new_free_gift_time_warp_item = gift->root();
    // Bound without a sound because start_purchase() plays the click itself.
    bind_silent(gift->m_buy_button, [this] { start_purchase(on_use_free_gift_time_warp()); });
    for (auto const& arrow : {m_up_move_to_free_time_warp_button, m_down_move_to_free_time_warp_button})
        bind_click(arrow, [this] { m_scroll_to_selected->move_to(m_new_free_gift_time_warp_item); });
}

void boosters_controller::add_mind_crystals()
{
    m_items.add_separator("MIND_CRYSTALS");
    m_forced_ads_removal_remainder.set_active(ads::instance().is_interstitials_can_be_shown_to_the_user());
    m_forced_ads_removal_remainder.bring_to_front();
    // Crystals leave the list as it is, so no action follows the purchase; on_buy_product()
    // accepts an empty one.
    m_items.add_crystal_products(
        m_buy_subscriptions, false, [this](std::string const& product_id) { on_buy_product(product_id, nullptr); });
}

void boosters_controller::add_premium_pass()
{
    if (!live::tunables().show_premium_pass_in_shop)
        return;
    m_items.add_separator("PREMIUM_PASS");
    // A running pass shows its countdown in place of the offer.
    if (live::model().is_premium_pass_active())
        m_items.add<premium_pass_remain_controller>();
    else
        m_items.add<premium_pass_controller>()->fill(m_buy_subscriptions, buy_and_refill());
}

void boosters_controller::start_purchase(routine purchase)
{
    // The crystal bindings rest before the purchase starts, so that a quick second tap cannot
    // start and pay for another one.
    m_subscriptions.pause_for_seconds(double_tap_seconds);
    sounder2::instance().play_button_click();
    routine_runner::execute(std::move(purchase));
}

// Hands the purchase to the purchaser along with the store bindings. The action may be empty, and
// it runs only when the result says that the product was bought.
void boosters_controller::on_buy_product(std::string const& product_id, action on_product_bought)
{
    debug::log("BUYING!!!");
    purchaser::instance().buy_product(
        m_buy_subscriptions, product_id, guard([on_product_bought = std::move(on_product_bought)](bool bought) {
            if (bought && on_product_bought)
                on_product_bought();
            debug::log("BOUGHT");
        }));
}

store_products::buy_action boosters_controller::buy_and_refill()
{
    return [this](std::string const& product_id) {
        on_buy_product(product_id, [this] {
            // The store may answer after the player has left, and a closed page needs no refill,
            // as show() fills it anyway.
            if (is_open())
                fill();
        });
    };
}

} // namespace velmora
