/*
 * Ties a warp's length in days to its counter in the save and to the energy that the live model
 * predicts for it.
 */
#include "shop/time_warps.h"

#include "model/calendar.h"
#include "model/live.h"
#include "model/logic.h"

namespace velmora::time_warps {

constexpr double negligible_energy = 1e-5;

// The pointer leads into the save itself, so writing through it changes the stored count.
std::int64_t* stock(std::int64_t days)
{
    switch (days) {
    case 1:
        return &live::common().time_warps_1d;
    case 7:
        return &live::common().time_warps_7d;
    case 14:
        return &live::common().time_warps_14d;
    default:
        return nullptr;
    }
}

double energy_of(std::int64_t days)
{
    return live::model().get_energy_after_time(static_cast<double>(days * calendar::seconds_per_day));
}

bool earns_nothing(std::int64_t days)
{
    return energy_of(days) <= negligible_energy;
}

} // namespace velmora::time_warps
