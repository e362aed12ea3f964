#pragma once

#include "screens/widgets/boost_popup.h"

#include <cstdint>

namespace velmora {

// Gives a boost of the whole universe for an ad, a few times a day. Under the no-ads pass the boost runs anyway, and
// the popup only informs. Its layout is an AdBoostPopup.
class ad_boost_popup : public boost_popup {
public:
    using boost_popup::boost_popup;

    routine hide() override;

protected:
    struct status {
        bool is_running = false;
        std::int64_t end_time = 0;
        std::int64_t uses_left = 0;
        // What a use gives.
        double multiplier = 0;
        std::int64_t hours = 0;
    };

    struct text_keys {
        std::string_view offer;
        std::string_view effect_running;
        std::string_view effect_offered;
    };

    virtual status current_status() const = 0;

    // Drops both sets of bindings and refreshes the popup.
    void prepare();
    void show_status(text_keys const& keys);
    void watch_ad_for(std::string event, action extend_boost);
    static void announce_time_added();

    // Apart from the others, so that only these are paused while an ad runs.
    subscriptions m_ad_subscriptions;
    engine::button m_show_ad_button = child("m_show_ad_button");
    engine::text m_button_text = child("m_button_text");

private:
    engine::text m_num_remain_text = child("m_num_remain_text");
    engine::text m_desc2 = child("m_desc2");
};

} // namespace velmora
