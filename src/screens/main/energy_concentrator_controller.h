#pragma once

#include "ui/centre_popup.h"

namespace velmora {

// Turns energy into as many power crystals as the player chooses. They are credited and saved before they are shown.
class energy_concentrator_controller : public centre_popup {
public:
    static constexpr std::string_view layout = "screens/main/energy_concentrator_controller";
    using centre_popup::centre_popup;

    routine show();
    // Says that power crystals are short. The popup itself never needs to, since it makes them from energy.
    static void not_enough_power_crystals();

private:
    void choose_count(int count);
    void update_energy_concentrator_ui();
    void create();
    routine reward_impl(int num_power_crystals);

    int m_power_crystals_to_create_value = 1;

    engine::text m_energy_to_spend = child("m_energy_to_spend");
    engine::text m_power_crystals_to_create = child("m_power_crystals_to_create");
    engine::button m_increase_button = child("m_increase_button");
    engine::button m_decrease_button = child("m_decrease_button");
    engine::button m_create_power_crystals_button = child("m_create_power_crystals_button");
};

} // namespace velmora
