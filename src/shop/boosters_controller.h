#pragma once

#include "shop/pass_widgets.h"
#include "shop/shop_list.h"
#include "ui/scroll_to_selected.h"
#include "ui/sliding_window.h"

#include <cstdint>

namespace velmora {

// The main shop page: boosters for mind crystals, the free time warp, and store products. It builds its list anew at
// each opening, and whenever a pass is bought or ends.
class boosters_controller : public sliding_window {
public:
    static constexpr std::string_view layout = "shop/boosters_controller";
    using sliding_window::sliding_window;

    // Ends once the page has slid in.
    routine show();
    routine hide() override;

private:
    // An opening spreads the work over the slide, which keeps it smooth. An open page must not flicker.
    enum class pace { at_once, section_per_frame };

    void on_frame() override { update_parameters(); }
    void update_parameters();

    void fill(pace speed = pace::at_once);
    routine add_sections(pace speed);
    void bind_header();
    void add_time_warps();
    void add_multipliers();
    void add_accelerators_and_ad_boost();
    void add_ad_removals();
    void add_no_ads_pack(int version);
    void add_free_gift();
    void add_mind_crystals();
    void add_premium_pass();

    void start_purchase(routine purchase);
    void on_buy_product(std::string const& product_id, action on_product_bought);
    // The note on forced ads is set as the list is built, and needs nothing between builds.
    void update_forced_ads_removal_remainder() {}
    store_products::buy_action buy_and_refill();

    // Purchases without the store, which go on when the page closes: boosters_controller_purchases.cpp
    routine on_buy_time_warp(int days, int crystals);
    routine on_buy_multiplier(int value, int crystals);
    routine on_buy_accelerator(bool is_pack, std::int64_t crystals);
    routine use_stored_accelerator();
    routine on_buy_ad_watch_boost(std::int64_t crystals);
    routine on_use_free_gift_time_warp();
    routine use_time_warp(double energy);

    engine::button m_permanent_multipliers_button = child("m_permanent_multipliers_button");
    engine::button m_crystals_multipliers_button = child("m_crystals_multipliers_button");
    engine::button m_accelerators_button = child("m_accelerators_button");
    engine::button m_up_move_to_free_time_warp_button = child("m_up_move_to_free_time_warp_button");
    engine::button m_down_move_to_free_time_warp_button = child("m_down_move_to_free_time_warp_button");
    engine::text m_crystals_amount = child("m_crystals_amount");
    engine::object m_forced_ads_removal_remainder = child("m_forced_ads_removal_remainder");
    // The page offers the no-ads pass only while none runs, so it keeps this countdown hidden.
    engine::ref<no_ads_pass_remain_controller> m_ad_removal_pass_remain_controller
        = child<no_ads_pass_remain_controller>("m_ad_removal_pass_remain_controller");
    engine::scroll_view m_scroll_rect = child("m_scroll_rect");
    engine::ref<scroll_to_selected> m_scroll_to_selected = child<scroll_to_selected>("m_scroll_rect");

    shop_list m_items{m_scroll_rect.content()};
    routine_handle m_filling;
    engine::object m_new_free_gift_time_warp_item;
    // The store products' bindings, which rest while a store purchase runs.
    subscriptions m_buy_subscriptions;
};

} // namespace velmora
