#pragma once

#include "ui/number_line_ui_controller.h"
#include "ui/sliding_window.h"

#include <optional>

namespace velmora {

// The time-travel window: it shows the dark energy that a travel would pay now, and leads the player through one.
class dark_energy_controller : public sliding_window {
public:
    static constexpr std::string_view layout = "screens/main/dark_energy_controller";

    explicit dark_energy_controller(engine::object root);

    static bool can_reset();

    routine show();
    // Does nothing during a travel, which would end with the window.
    routine hide() override;
    void update() const;

private:
    void on_frame() override { update(); }

    routine reset();
    // The extra dark energy that the player ends up with, or nothing when the travel is called off.
    task<std::optional<double>> offer_bonus(double bonus);

    routine_handle m_travel;

    engine::button m_reset_button = child("m_reset_button");
    engine::ref<number_line_ui_controller> m_dark_energy_result2
        = child<number_line_ui_controller>("m_dark_energy_result2");
    engine::object m_try_later = child("m_try_later");
    engine::text m_desc = child("m_desc");
    engine::text m_percentage = child("m_percentage");

    engine::lazy<class using_time_stone_controller> m_using_time_stone_controller;
    engine::lazy<class watch_before_dark_energy_controller> m_watch_before_dark_energy_controller;
    engine::lazy<class common_energy_congrats> m_dark_energy_congrats_controller;
};

} // namespace velmora
