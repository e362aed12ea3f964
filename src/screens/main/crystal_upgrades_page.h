#pragma once

#include "ui/base_controller.h"

#include <vector>

namespace velmora {

class power_crystals_upgrade_item_controller;
class reality_crystals_upgrade_item_controller;

// The crystals tab of the upgrades window: a reality-crystal upgrade for each disaster and, once all have theirs, the
// steps of the power-crystal upgrade. Each purchase is saved at once.
class crystal_upgrades_page : public base_controller {
public:
    static constexpr std::string_view layout = "screens/main/crystal_upgrades_page";

    explicit crystal_upgrades_page(engine::object root);

    void scroll_to_top() const { m_list.scroll_to_top(); }

private:
    void on_enable() override { update(); }
    void on_frame() override { update(); }

    void build_crystals();
    void update();
    void buy_reality_upgrade(int index);
    void buy_power_upgrade();

    engine::scroll_view m_list = child("m_list");
    engine::object m_info_reality_crystals = child("m_info_reality_crystals");
    engine::object m_info_power_crystals = child("m_info_power_crystals");
    engine::ref<power_crystals_upgrade_item_controller> m_power_crystals_upgrade_item;
    // By disaster index.
    std::vector<engine::ref<reality_crystals_upgrade_item_controller>> m_crystals_upgrade_items;
};

} // namespace velmora
