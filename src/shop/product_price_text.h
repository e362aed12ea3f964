#pragma once

#include "engine/component.h"
#include "shop/store_products.h"

namespace velmora {

// Keeps the text that it sits on at the store's price of one product.
class product_price_text : public engine::component {
public:
    using component::component;

    void set_product_id(std::string id) { m_product_id = std::move(id); }

private:
    void on_frame() override { engine::text(root()).set(store_products::price_of(m_product_id)); }

    std::string m_product_id;
};

} // namespace velmora
