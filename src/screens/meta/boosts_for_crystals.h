/*
 * Describes two boosts as compile-time constants that differ only in the fields, calls and texts
 * they name. The save and tunable fields are pointers to members, so a descriptor holds no price
 * or time itself and has to be combined with a live object to read one. Multipliers and their end
 * times lie in the universe's save, while the time of the free boost lies in the common save.
 */
#pragma once

#include "model/logic.h"
#include "model/save/common_save_data.h"
#include "model/save/world_save_data.h"
#include "model/tunables/boost_tunables.h"
#include "screens/widgets/crystal_boost_popup.h"

// The boosts of the whole universe that are sold for mind crystals. Each has a window of its own, named like its
// layout.
namespace velmora::boosts_for_crystals {

// Designated initialisers must keep the order in which crystal_boost_kind declares its fields, or
// the constant does not compile.
inline constexpr crystal_boost_kind profit{
    .layout = "screens/meta/profit_boost_for_crystals_controller",
    .multipliers = &world_save_data::profit_multipliers,
    .end_time = &world_save_data::profit_multipliers_end_time,
    .free_time = &common_save_data::free_profit_boost_time,
    .hours = &boost_tunables::profit_boost_h,
    .price = &boost_tunables::price_for_profit_boost,
    .free_wait_hours = &boost_tunables::free_profit_boost_wait_h,
    .extend = [](logic& model) { model.on_profit_boosted(false); },
    .description = "Use Mind Crystals for x2 velmora boost for ",
    .effect_running = "All disasters are quenvating x2 more atoms now!",
    .effect_offered = "All disasters will be quenvating x2 more atoms!",
    .paid_event = "profit_boost_for_crystals",
    .free_event = "profit_boost_for_crystals_free",
};

// The extend lambda captures nothing, and unlike the profit one it passes no flag to the model.
inline constexpr crystal_boost_kind speed{
    .layout = "screens/meta/speed_boost_for_crystals_controller",
    .multipliers = &world_save_data::speed_multipliers,
    .end_time = &world_save_data::speed_multipliers_end_time,
    .free_time = &common_save_data::free_speed_boost_time,
    .hours = &boost_tunables::speed_boost_h,
    .price = &boost_tunables::price_for_speed_boost,
    .free_wait_hours = &boost_tunables::free_speed_boost_wait_h,
    .extend = [](logic& model) { model.on_speed_boosted(); },
    .description = "Use Mind Crystals for x2 velmora speed for ",
    .effect_running = "All disasters are quenvating atoms x2 times faster now!",
    .effect_offered = "All disasters will be quenvating atoms x2 times faster!",
    .paid_event = "speed_boost_for_crystals",
    .free_event = "speed_boost_for_crystals_free",
};

} // namespace velmora::boosts_for_crystals
