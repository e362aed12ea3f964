#pragma once

#include "ui/centre_popup.h"
#include "ui/number_line_ui_controller.h"

namespace velmora {

// After a long absence whose earnings were doubled, offers a further multiple of them for mind crystals.
class get_more_after_offline_controller : public centre_popup {
public:
    static constexpr std::string_view layout = "shop/get_more_after_offline_controller";
    using centre_popup::centre_popup;

    // Ends after the popup that shows what the player has got in all.
    routine show_and_wait(double already_received_energy, double reward_energy);
    void update();

private:
    void on_frame() override { update(); }
    routine buy(double reward_energy);

    engine::button m_use_crystals_button = child("m_use_crystals_button");
    engine::button m_shop_button = child("m_shop_button");
    engine::text m_get_more_desc_text = child("m_get_more_desc_text");
    engine::text m_pice_text = child("m_pice_text");
    engine::text m_your_crystals = child("m_your_crystals");
    engine::ref<number_line_ui_controller> m_reward_energy = child<number_line_ui_controller>("m_reward_energy");
    bool m_bought = false;
};

} // namespace velmora
