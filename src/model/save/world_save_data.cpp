/*
 * Works out a disaster's discounted first price and keeps the start of an absence.
 */
#include "model/save/world_save_data.h"

namespace velmora {

namespace {

constexpr double small_discount = 0.9;

double discount_in(int world_index)
{
    switch (world_index) {
    case 0:
        return 0.00001;
    case 1:
        return 0.75;
    default:
        return 1;
    }
}

} // namespace

double world_save_data::disaster_desc::get_initial_cost(int world_index) const
{
    // The discounts multiply: in universe 1 with both flags set, 100 becomes 100 * 0.75 * 0.9 =
    // 67.5.
    return initial_cost * (has_cheaper_manager ? discount_in(world_index) : 1)
        * (has_small_cheaper_manager ? small_discount : 1);
}

void world_save_data::begin_absence(std::int64_t now)
{
    if (lost_focus_time == 0)
        lost_focus_time = now;
}

} // namespace velmora
