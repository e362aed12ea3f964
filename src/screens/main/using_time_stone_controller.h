#pragma once

#include "ui/centre_popup.h"
#include "ui/number_line_ui_controller.h"
#include "ui/value_with_power_ui_controller.h"

#include <cstdint>

namespace velmora {

// Asks how to travel in time: from scratch, or keeping the progress for mind crystals. It spends nothing itself.
class using_time_stone_controller : public centre_popup {
public:
    enum class result_type { none, close, use, use_and_keep_progress };

    static constexpr std::string_view layout = "screens/main/using_time_stone_controller";
    using centre_popup::centre_popup;

    // Reports the choice once, before the hide animation.
    routine show_and_wait(
        double energy, std::int64_t crystals_to_keep_progress, std::function<void(result_type)> on_result);
    void update() const;

private:
    void on_frame() override { update(); }

    void choose(result_type choice);
    routine ask_to_keep_progress(std::int64_t price);

    result_type m_choice = result_type::none;

    engine::button m_use_crystals_button = child("m_use_crystals_button");
    engine::button m_shop_button = child("m_shop_button");
    engine::button m_use_button = child("m_use_button");
    engine::ref<value_with_power_ui_controller> m_dark_energy_result
        = child<value_with_power_ui_controller>("m_dark_energy_result");
    engine::ref<number_line_ui_controller> m_dark_energy_result2
        = child<number_line_ui_controller>("m_dark_energy_result2");
    engine::text m_crystals_to_use = child("m_crystals_to_use");
    engine::text m_your_crystals = child("m_your_crystals");
};

} // namespace velmora
