#pragma once

#include "screens/widgets/boost_popup.h"

#include <cstdint>

namespace velmora {

// Sells a boost of the whole universe for mind crystals where the game shows no ads, and now and then gives it free.
// Its layout is a CrystalBoostPopup.
class crystal_boost_popup : public boost_popup {
public:
    using boost_popup::boost_popup;

    routine show();

protected:
    struct offer {
        bool is_running = false;
        std::int64_t end_time = 0;
        std::int64_t hours = 0;
        std::int64_t price = 0;
        std::int64_t free_wait_hours = 0;

        std::string_view description; // The hours follow it.
        std::string_view effect_running;
        std::string_view effect_offered;
        std::string_view paid_event;
        std::string_view free_event;
    };

private:
    virtual offer current_offer() const = 0;
    // The saved moment after which the boost is free again.
    virtual std::int64_t& free_time() const = 0;
    virtual void extend_boost() = 0;

    void update() override;
    routine buy();
    void take_free();
    void grant(std::string_view event);

    engine::button m_free_boost_button = child("m_free_boost_button");
    engine::button m_use_crystals_button = child("m_use_crystals_button");
    engine::text m_crystals_price = child("m_crystals_price");
    engine::text m_free_remaining = child("m_free_remaining");
    engine::text m_desc2 = child("m_desc2");
};

} // namespace velmora
