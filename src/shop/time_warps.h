#pragma once

#include <cstdint>

// The time warps that last whole days, which the boosters page sells and the offers contain.
namespace velmora::time_warps {

// The save's count of stored warps of that length, or null for a length that is not stored.
std::int64_t* stock(std::int64_t days);

// What the current universe earns in that time.
double energy_of(std::int64_t days);
// Then the player is reminded that production needs villains.
bool earns_nothing(std::int64_t days);

} // namespace velmora::time_warps
