/*
 * Supplies the shared crystal boost popup with what is particular to the profit boost: its texts,
 * price and durations, the stored time of its free use, and the call that extends it.
 */
#include "screens/meta/profit_boost_for_crystals_controller.h"

#include "model/live.h"
#include "model/logic.h"

namespace velmora {

crystal_boost_popup::offer profit_boost_for_crystals_controller::current_offer() const
{
    return {
        .is_running = live::world().profit_multipliers > 1,
        .end_time = live::world().profit_multipliers_end_time,
        .hours = live::tunables().profit_boost_h,
        .price = live::tunables().price_for_profit_boost,
        .free_wait_hours = live::tunables().free_profit_boost_wait_h,
        .description = "Use Mind Crystals for x2 velmora boost for ",
        .effect_running = "All disasters are quenvating x2 more atoms now!",
        .effect_offered = "All disasters will be quenvating x2 more atoms!",
        .paid_event = "profit_boost_for_crystals",
        .free_event = "profit_boost_for_crystals_free",
    };
}

// Returns a reference, so the caller can write the new time straight into the common data.
std::int64_t& profit_boost_for_crystals_controller::free_time() const
{
    return live::common().free_profit_boost_time;
}

void profit_boost_for_crystals_controller::extend_boost()
{
    // The same call serves paid and free boosts, as this method is not told which one it was.
    live::model().on_profit_boosted(false);
}

} // namespace velmora
