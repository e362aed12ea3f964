#pragma once

#include "ui/centre_popup.h"
#include "ui/number_line_ui_controller.h"
#include "ui/value_with_power_ui_controller.h"

namespace velmora {

// Offers extra dark energy for an ad before a time travel. It only reports the choice: the travel runs the ad, spends
// the daily use and pays the bonus.
class watch_before_dark_energy_controller : public centre_popup {
public:
    enum class enum_result_value { watch_ad, skip, use_no_ads, close };
    using result_action = std::function<void(enum_result_value)>;

    static constexpr std::string_view layout = "shop/watch_before_dark_energy_controller";
    using centre_popup::centre_popup;

    // Ends once the popup has appeared. `energy` is the bonus.
    routine show(double energy, result_action on_result);
    // Ends with the player's choice, while the popup is still leaving.
    task<enum_result_value> ask(double energy);
    void update();

private:
    void on_frame() override { update(); }
    void bind_choice(engine::button const& button, result_action on_result, enum_result_value (*choice)());

    engine::button m_watch_button = child("m_watch_button");
    engine::button m_skip_button = child("m_skip_button");
    engine::ref<value_with_power_ui_controller> m_dark_energy_result
        = child<value_with_power_ui_controller>("m_dark_energy_result");
    engine::ref<number_line_ui_controller> m_dark_energy_result2
        = child<number_line_ui_controller>("m_dark_energy_result2");
    engine::text m_available_ads = child("m_available_ads");
    engine::text m_watch_button_text = child("m_watch_button_text");
    engine::text m_lable_text = child("m_lable_text");
};

} // namespace velmora
