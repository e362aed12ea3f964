#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

namespace velmora {

// The widgets of a row that buys in one tap. The window that holds the row fills and binds them.
class fast_activate_item_controller : public engine::component {
public:
    using component::component;

    engine::button m_buy_button = child("m_buy_button");
    engine::text m_name = child("m_name");
    engine::image m_icon = child("m_icon");
};

} // namespace velmora
