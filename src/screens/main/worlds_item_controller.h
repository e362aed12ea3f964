/*
 * Holds the widgets of a row without any logic; worlds_controller fills them once and then
 * refreshes the buttons on every frame.
 */
#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

namespace velmora {

// One universe in the universes window, which fills it and binds its buttons.
class worlds_item_controller : public engine::component {
public:
    static constexpr std::string_view layout = "screens/main/worlds_item_controller";
    using component::component;

    engine::text m_title = child("m_title");
    engine::text m_description = child("m_description");
    engine::image m_image = child("m_image");
    // At most one of the two prices is active, chosen by the universe's index.
    engine::text m_energy_price = child("m_energy_price");
    engine::text m_power_crystals_price = child("m_power_crystals_price");
    // Active once the universe is unlocked, when both buy buttons are hidden.
    engine::button m_open_button = child("m_open_button");
    engine::button m_buy_with_energy_button = child("m_buy_with_energy_button");
    engine::button m_buy_with_power_crystals_button = child("m_buy_with_power_crystals_button");
};

} // namespace velmora
