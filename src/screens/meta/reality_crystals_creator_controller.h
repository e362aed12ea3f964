#pragma once

#include "model/logic.h"
#include "ui/centre_popup.h"

#include <array>

namespace velmora {

// Makes reality crystals from power or mind crystals. They are credited and saved before they are shown.
class reality_crystals_creator_controller : public centre_popup {
public:
    static constexpr std::string_view layout = "screens/meta/reality_crystals_creator_controller";
    using centre_popup::centre_popup;

    routine show();
    static void not_enough_power_crystals();
    static void not_enough_mind_crystals();

private:
    struct exchange : reality_crystal_exchange {
        bool is_affordable() const;

        engine::button button;
    };

    void on_frame() override;

    void initialize_reality_crystals_creator();
    routine buy_reality_crystals(exchange offer);
    routine reward_impl(int num_reality_crystals);

    // The offers have a bag of their own, because only they are paused while a purchase runs.
    subscriptions m_buttons_subscriptions;
    std::array<exchange, reality_crystal_exchanges.size()> const m_offers{{
        {reality_crystal_exchanges[0], child("m_buy_1rc_using_pc_button")},
        {reality_crystal_exchanges[1], child("m_buy_10rc_using_pc_button")},
        {reality_crystal_exchanges[2], child("m_buy_1rc_using_mc_button")},
        {reality_crystal_exchanges[3], child("m_buy_10rc_using_mc_button")},
    }};
    engine::button m_get_more_mind_crystals_button = child("m_get_more_mind_crystals_button");
    engine::button m_get_more_power_crystals_button = child("m_get_more_power_crystals_button");
};

} // namespace velmora
