#pragma once

#include <cstdint>

namespace velmora::calendar {

inline constexpr std::int64_t seconds_per_hour = 3600;
inline constexpr std::int64_t seconds_per_day = 24 * seconds_per_hour;

// From 1 to 366, in UTC. It is never the 0 that a new document holds, so the first day always counts as a new one.
int day_of_year(std::int64_t unix_seconds);

} // namespace velmora::calendar
