#pragma once

#include "ui/centre_popup.h"

#include <array>

namespace velmora {

// Makes reality crystals from power or mind crystals. They are credited and saved before they are shown.
class reality_crystals_creator_controller : public centre_popup {
public:
    static constexpr std::string_view layout = "screens/meta/reality_crystals_creator_controller";
    using centre_popup::centre_popup;

    routine show();

private:
    // One of the two prices is 0.
    struct exchange {
        bool is_affordable() const;

        engine::button button;
        int reality_crystals = 0;
        int power_crystals = 0;
        int mind_crystals = 0;
    };

    void on_frame() override;

    void initialize_reality_crystals_creator();
    routine buy_reality_crystals(exchange offer);
    routine reward_impl(int num_reality_crystals);

    // The offers have a bag of their own, because only they are paused while a purchase runs.
    subscriptions m_buttons_subscriptions;
    std::array<exchange, 4> const m_offers{{
        {.button = child("m_buy_1rc_using_pc_button"), .reality_crystals = 1, .power_crystals = 10},
        {.button = child("m_buy_10rc_using_pc_button"), .reality_crystals = 10, .power_crystals = 90},
        {.button = child("m_buy_1rc_using_mc_button"), .reality_crystals = 1, .mind_crystals = 20},
        {.button = child("m_buy_10rc_using_mc_button"), .reality_crystals = 10, .mind_crystals = 180},
    }};
    engine::button m_get_more_mind_crystals_button = child("m_get_more_mind_crystals_button");
    engine::button m_get_more_power_crystals_button = child("m_get_more_power_crystals_button");
};

} // namespace velmora
