#pragma once

#include "engine/widgets.h"
#include "screens/widgets/refreshing_widget.h"

#include <functional>
#include <string>

namespace velmora {

class number_line_ui_controller;
class value_with_power_ui_controller;

// One row of the upgrades or managers window. It shows an offer and keeps its button lit while the player can pay.
class upgrade_item_controller : public refreshing_widget {
public:
    // Something that is bought once, for energy or dark energy.
    struct offer {
        std::string name;
        std::string description;
        engine::sprite icon;
        double price = 0;
        std::function<void()> buy;
    };

    static constexpr std::string_view layout = "screens/main/upgrade_item_controller";

    upgrade_item_controller(engine::object root, bool is_dark_energy);

    void fill(offer const& shown);
    bool can_buy() const;
    // Whether the row stands in the band of the stage where a list's rows are read, low on the screen.
    bool is_visible() const;
    // For a bought offer: the row stops selling, covers itself with a flash that fades, and is destroyed after it.
    void leave();

    engine::button const m_buy_button = child("m_buy_button");

private:
    void refresh() override { m_buy_button.set_interactable(!m_is_leaving && can_buy()); }
    void set_price(double price);

    bool const m_is_dark_energy;
    double m_price = 0;
    bool m_is_leaving = false;

    engine::text m_name = child("m_name");
    engine::text m_description = child("m_description");
    engine::image m_icon = child("m_icon");
    engine::animator m_bought_effect = child("m_bought_effect");
    engine::ref<value_with_power_ui_controller> m_value_with_power_ui_controller;
    engine::ref<number_line_ui_controller> m_number_line_ui_controller;
};

} // namespace velmora
