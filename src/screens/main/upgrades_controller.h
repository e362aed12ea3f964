#pragma once

#include "screens/main/offers_window.h"
#include "screens/main/upgrade_catalogue.h"

namespace velmora {

class crystal_upgrades_page;
class fast_activate_item_controller;

// The window that sells upgrades for energy, dark energy and crystals. What is bought for either energy is saved when
// the window closes.
class upgrades_controller : public offers_window {
public:
    enum class tab_name { tab_energy, tab_dark_energy, tab_crystals };
    using enum tab_name;

    static constexpr std::string_view layout = "screens/main/upgrades_controller";

    explicit upgrades_controller(engine::object root);

    routine show(tab_name tab = tab_energy);
    // Waits a frame. The lists are filled as the window opens, and need nothing more.
    routine initialize_items();

    // Dark energy strengthens production while it is held, so a large spend needs the player's consent. Without
    // `can_buy_expensive_item` such a spend is skipped instead.
    static void call_or_ask_to_spend_dark_energy(double upgrade_price, bool can_buy_expensive_item, action act);

private:
    using currency = upgrade_catalogue::currency;

    void update() override;

    std::vector<offer> make_offers(currency paid_with);
    void set_up_fast_activate(fast_activate_item_controller const& row, currency paid_with);
    void buy_one(upgrade_catalogue::entry const& upgrade);
    void buy_all(currency paid_with);
    offer_list& list_of(currency paid_with) const;

    engine::ref<fast_activate_item_controller> const m_energy_fast_activate;
    engine::ref<fast_activate_item_controller> const m_dark_energy_fast_activate;
    engine::lazy<crystal_upgrades_page> const m_crystals_page{child("m_crystals_page")};
};

} // namespace velmora
