#pragma once

#include <cstdint>

// The time of the frame loop, in seconds. Scaled time stands still while the time scale is 0.
namespace engine::time {

std::uint64_t frame_number();
double delta();
double now();
double unscaled_now();
double scale();
void set_scale(double);
void set_target_frame_rate(int frames_per_second);

} // namespace engine::time

// The device's own calendar clock: the real one, or one that moves with the frames of a stepped runtime.
namespace engine::device_clock {

std::int64_t unix_microseconds();
// Local time minus UTC.
int utc_offset_seconds();

} // namespace engine::device_clock
