#pragma once

#include "ui/centre_popup.h"
#include "ui/number_line_ui_controller.h"

namespace velmora {

class get_more_after_offline_controller;

// Shows the energy that an absence has earned, which the model has credited already, and offers it once more for an
// ad. A no-ads pass doubles it without one.
class after_offline_controller : public centre_popup {
public:
    static constexpr std::string_view layout = "shop/after_offline_controller";
    using centre_popup::centre_popup;

    // Ends when the ad and the popups that may follow are over too.
    routine show_and_wait();
    void update();
    bool is_processing_offline_earnings() const { return m_processing_offline_earnings; }

    bool m_processing_offline_earnings = false;

private:
    void on_frame() override { update(); }
    task<bool> ask_to_watch();
    routine settle_doubled_earnings();

    engine::button m_watch_button = child("m_watch_button");
    engine::button m_continue_button = child("m_continue_button");
    engine::button m_ok_no_ads_button = child("m_ok_no_ads_button");
    engine::ref<number_line_ui_controller> m_energy_offline = child<number_line_ui_controller>("m_energy_offline");
    engine::ref<number_line_ui_controller> m_energy_no_ads = child<number_line_ui_controller>("m_energy_no_ads");
    engine::text m_time_offline = child("m_time_offline");
    engine::text m_available_ads = child("m_available_ads");
    engine::text m_watch_text = child("m_watch_text");
    engine::text m_crystals_text = child("m_crystals_text");
    engine::object m_no_ads_energy_holder = child("m_no_ads_energy_holder");
    engine::object m_double_message_text = child("m_double_message_text");
    engine::lazy<get_more_after_offline_controller> m_get_more_after_offline_controller{root().parent()};
};

} // namespace velmora
