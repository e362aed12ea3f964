#pragma once

#include <cstdint>

// The game's shared random source. A stepped runtime mixes its own seed into every seeding, so runs can be repeated.
namespace engine::random {

void seed(std::uint32_t);
// Uniform in [0, 1).
double value();
// Uniform in [min, max); `min` when the range is empty.
std::int64_t range(std::int64_t min, std::int64_t max);

} // namespace engine::random
