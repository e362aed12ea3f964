#pragma once

#include "engine/component.h"
#include "shop/store_products.h"

namespace velmora {

// A card that sells a pass. Its button does nothing until the store is ready.
class pass_offer : public engine::component {
public:
    using component::component;

protected:
    void offer(subscriptions& bag, std::string const& product_id, store_products::buy_action on_buy);

private:
    engine::text m_price_text = child("m_price_text");
    engine::button m_buy_button = child("m_buy_button");
};

class no_ads_pass_controller : public pass_offer {
public:
    static constexpr std::string_view layout = "shop/no_ads_pass_controller";
    using pass_offer::pass_offer;

    void fill(subscriptions& bag, store_products::buy_action on_buy);
};

class premium_pass_controller : public pass_offer {
public:
    static constexpr std::string_view layout = "shop/premium_pass_controller";
    using pass_offer::pass_offer;

    void fill(subscriptions& bag, store_products::buy_action on_buy);

private:
    engine::text m_total_mind_crystal_text = child("m_total_mind_crystal_text");
    engine::text m_title_text = child("m_title_text");
    engine::text m_desc_text = child("m_desc_text");
};

// Counts the running no-ads pass down.
class no_ads_pass_remain_controller : public engine::component {
public:
    using component::component;

private:
    void on_frame() override;

    engine::text m_remain_text = child("m_remain_text");
};

// Counts the running premium pass down, with the terms that it was bought on.
class premium_pass_remain_controller : public engine::component {
public:
    static constexpr std::string_view layout = "shop/premium_pass_remain_controller";
    using component::component;

private:
    void on_frame() override;

    engine::text m_remain_text = child("m_remain_text");
    engine::text m_desc_text = child("m_desc_text");
};

// For any other screen: sells the no-ads pass by itself, and shows its remaining time while one runs.
class no_ads_pass_outside_shop_controller : public pass_offer {
public:
    static constexpr std::string_view layout = "shop/no_ads_pass_outside_shop_controller";
    using pass_offer::pass_offer;

private:
    void on_start() override;
    void on_frame() override;

    engine::object m_buy_holder = child("m_buy_holder");
    engine::ref<no_ads_pass_remain_controller> m_remain_holder
        = child<no_ads_pass_remain_controller>("m_remain_holder");
    subscriptions m_subscriptions;
};

} // namespace velmora
