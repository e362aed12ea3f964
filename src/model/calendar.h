#pragma once

#include "common/date_time.h"

#include <cstdint>

namespace velmora::calendar {

inline constexpr std::int64_t seconds_per_hour = 3600;
inline constexpr std::int64_t seconds_per_day = 24 * seconds_per_hour;

// From 1 to 366, in UTC. It is never the 0 that a new document holds, so the first day always counts as a new one.
inline int day_of_year(std::int64_t unix_seconds)
{
    return date_time::from_unix_seconds(unix_seconds).day_of_year();
}

} // namespace velmora::calendar
