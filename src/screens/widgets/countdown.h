#pragma once

#include "common/helpers.h"
#include "model/live.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace velmora {

// The time left to a moment of the network clock, as the player reads it. It stops at zero.
inline std::string time_until(std::int64_t end_time, int num_values = 2)
{
    auto const now = live::now();
    return helpers::seconds_to_formated_time(std::max(end_time, now) - now, num_values);
}

} // namespace velmora
