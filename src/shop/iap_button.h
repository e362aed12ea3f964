#pragma once

#include "engine/component.h"
#include "engine/widgets.h"
#include "shop/purchaser.h"

namespace velmora {

// A button that sells one store product by itself. It is greyed out until the store is ready.
class iap_button : public engine::component {
public:
    using component::component;

    void set_product_id(subscriptions& bag, std::string const& product_id, purchaser::result_callback on_action);

private:
    engine::button m_button = root();
    engine::text m_price = child("m_price");
};

} // namespace velmora
