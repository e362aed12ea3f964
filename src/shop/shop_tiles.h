#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

#include <cstdint>

namespace velmora {

// What every tile of a section has.
class shop_tile : public engine::component {
public:
    using component::component;

    engine::text m_price_text = child("m_price_text");
    engine::text m_amount_text = child("m_amount_text");
    engine::image m_product_image = child("m_product_image");
    engine::button m_buy_button = child("m_buy_button");
};

// A product that is sold for money.
class new_shop_item : public shop_tile {
public:
    static constexpr std::string_view layout = "shop/new_shop_item";
    explicit new_shop_item(engine::object root);

    engine::object m_best_value_game_object = child("m_best_value_game_object");
    engine::object m_popular_game_object = child("m_popular_game_object");
};

// A booster that is sold for mind crystals.
class booster_tile : public shop_tile {
public:
    using shop_tile::shop_tile;

    void set_price(std::int64_t crystals);

    engine::text m_small_amount_text = child("m_small_amount_text");
    engine::text m_desc_text = child("m_desc_text");

protected:
    void on_frame() override;

private:
    std::int64_t m_price = 0;
};

// A permanent multiplier, or the boost of watched ads.
class multiplier_shop_item : public booster_tile {
public:
    static constexpr std::string_view layout = "shop/multiplier_shop_item";
    using booster_tile::booster_tile;
};

// A booster that the player may have in stock. The count then covers the price.
class stocked_booster_tile : public booster_tile {
public:
    using booster_tile::booster_tile;

private:
    virtual std::int64_t stock() const = 0;
    void on_frame() override;

    engine::object m_free_use_holder = child("m_free_use_holder");
    engine::object m_free_panel_holder = child("m_free_panel_holder");
    engine::text m_free_count_text = child("m_free_count_text");
};

class time_warp_shop_item : public stocked_booster_tile {
public:
    static constexpr std::string_view layout = "shop/time_warp_shop_item";
    using stocked_booster_tile::stocked_booster_tile;

    int m_days = 0;

private:
    std::int64_t stock() const override;
};

class accelerator_shop_item : public stocked_booster_tile {
public:
    static constexpr std::string_view layout = "shop/accelerator_shop_item";
    using stocked_booster_tile::stocked_booster_tile;

    bool m_is_pack = false;

private:
    std::int64_t stock() const override;
};

// The free time warp, which is locked while it recharges.
class free_gift_time_warp_item : public engine::component {
public:
    static constexpr std::string_view layout = "shop/free_gift_time_warp_item";
    using component::component;

    static bool is_ready();

    engine::button m_buy_button = child("m_buy_button");

private:
    void on_enable() override { on_frame(); }
    void on_frame() override;

    engine::object m_active_image = child("m_active_image");
    engine::object m_inactive_image = child("m_inactive_image");
    engine::object m_lock = child("m_lock");
    engine::text m_lock_message = child("m_lock_message");
};

// The permanent removal of ads.
class no_ads_pack_item : public engine::component {
public:
    static constexpr std::string_view layout = "shop/no_ads_pack_item";
    using component::component;

    static std::string product_id(int version);
    void set_version(int version);

    engine::button m_buy_button = child("m_buy_button");

private:
    engine::text m_crystals = child("m_crystals");
};

} // namespace velmora
