#pragma once

#include "screens/widgets/boost_popup.h"

#include <cstdint>

namespace velmora {

// Offers to speed one disaster up for an ad, or shows how long its boost still runs.
class disaster_boost_controller final : public boost_popup {
public:
    static constexpr std::string_view layout = "screens/main/disaster_boost_controller";
    using boost_popup::boost_popup;

    routine show_and_wait(int disaster_index);

    // Starts the boost in the universe that is current at the call, once the clock has been synchronised. That can
    // take long enough for the player to leave the popup, or the universe.
    static routine add_boost(int disaster_index, std::int64_t duration_in_sec);

private:
    void update() override;
    void on_ad_button();

    static inline bool s_is_starting_boost = false;

    engine::button m_show_ad_button = child("m_show_ad_button");
    engine::image m_icon = child("m_icon");
    engine::text m_multiplier = child("m_multiplier");
    engine::bar m_progress_current = child("m_progress_current");
    engine::object m_progress_bar_object = child("m_progress_bar_object");
    engine::object m_show_ad_object = child("m_show_ad_object");
    int m_disaster_index = 0;
};

} // namespace velmora
