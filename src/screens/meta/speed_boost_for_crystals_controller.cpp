/*
 * Supplies the crystal boost popup with what is particular to the speed boost: its state and
 * terms, the saved time of the free use, and the model call that extends it. State and terms are
 * read from live data on each call, so nothing is cached here.
 */
#include "screens/meta/speed_boost_for_crystals_controller.h"

#include "model/live.h"
#include "model/logic.h"

namespace velmora {

crystal_boost_popup::offer speed_boost_for_crystals_controller::current_offer() const
{
    // A multiplier of 1 is normal speed and counts as not running; 2 counts as running.
    return {
        .is_running = live::world().speed_multipliers > 1,
        .end_time = live::world().speed_multipliers_end_time,
        .hours = live::tunables().speed_boost_h,
        .price = live::tunables().price_for_speed_boost,
        .free_wait_hours = live::tunables().free_speed_boost_wait_h,
        .description = "Use Mind Crystals for x2 velmora speed for ",
        .effect_running = "All disasters are quenvating atoms x2 times faster now!",
        .effect_offered = "All disasters will be quenvating atoms x2 times faster!",
        .paid_event = "speed_boost_for_crystals",
        .free_event = "speed_boost_for_crystals_free",
    };
}

// Returns a reference into the common save data, so a caller that assigns to it changes the save
// itself.
std::int64_t& speed_boost_for_crystals_controller::free_time() const
{
    return live::common().free_speed_boost_time;
}

void speed_boost_for_crystals_controller::extend_boost()
{
    live::model().on_speed_boosted();
}

} // namespace velmora
