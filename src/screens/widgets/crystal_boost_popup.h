#pragma once

#include "screens/widgets/boost_popup.h"

#include <cstdint>
#include <string_view>
#include <utility>

namespace velmora {

class logic;
struct boost_tunables;
struct common_save_data;
struct world_save_data;

// What sets one boost for crystals apart from another: where the universe keeps it, what it costs and how long it
// lasts, how the model extends it, and what it says and reports.
struct crystal_boost_kind {
    std::string_view layout;
    double world_save_data::* multipliers; // Above 1 while the boost runs.
    std::int64_t world_save_data::* end_time;
    std::int64_t common_save_data::* free_time; // The saved moment after which the boost is free again.
    std::int64_t boost_tunables::* hours;
    std::int64_t boost_tunables::* price;
    std::int64_t boost_tunables::* free_wait_hours;
    void (*extend)(logic& model);

    std::string_view description; // The hours follow it.
    std::string_view effect_running;
    std::string_view effect_offered;
    std::string_view paid_event;
    std::string_view free_event;
};

// Sells a boost of the whole universe for mind crystals where the game shows no ads, and now and then gives it free.
// Its layout is a CrystalBoostPopup.
class crystal_boost_popup : public boost_popup {
public:
    routine show();

protected:
    crystal_boost_popup(engine::object root, crystal_boost_kind const& kind)
        : boost_popup(std::move(root))
        , m_kind(kind)
    {
    }

private:
    bool is_running() const;
    std::int64_t& free_time() const;

    void update() override;
    routine buy();
    void take_free();
    void grant(std::string_view event);

    crystal_boost_kind const& m_kind;
    engine::button m_free_boost_button = child("m_free_boost_button");
    engine::button m_use_crystals_button = child("m_use_crystals_button");
    engine::text m_crystals_price = child("m_crystals_price");
    engine::text m_free_remaining = child("m_free_remaining");
    engine::text m_desc2 = child("m_desc2");
};

} // namespace velmora
