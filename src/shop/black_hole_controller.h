#pragma once

#include "ui/centre_popup.h"
#include "ui/number_line_ui_controller.h"
#include "ui/value_with_power_ui_controller.h"

namespace velmora {

// Empties the black hole, which banks a share of all earnings, into the universe's energy: as it is, or multiplied
// after an ad.
class black_hole_controller : public centre_popup {
public:
    static constexpr std::string_view layout = "shop/black_hole_controller";
    using centre_popup::centre_popup;

    static double get_energy_x1();
    static double get_energy_with_ad();

    // Ends when the popup has closed. A payout that was started from it runs on by itself.
    routine show_and_wait();
    // Credits the bank before its first wait, so that the save after an ad includes it.
    routine add_energy(bool use_ad);
    void update();

private:
    using old_amount = engine::ref<value_with_power_ui_controller>;
    using amount = engine::ref<number_line_ui_controller>;

    void on_frame() override { update(); }
    void collect();
    void collect_after_ad();

    engine::button m_get_x1_button = child("m_get_x1_button");
    engine::button m_show_ad_button = child("m_show_ad_button");
    engine::text m_ad_button_text = child("m_ad_button_text");
    old_amount m_energy_x1 = child<value_with_power_ui_controller>("m_energy_x1");
    old_amount m_energy_ad = child<value_with_power_ui_controller>("m_energy_ad");
    amount m_energy_x1_2 = child<number_line_ui_controller>("m_energy_x1_2");
    amount m_energy_ad_2 = child<number_line_ui_controller>("m_energy_ad_2");
};

} // namespace velmora
