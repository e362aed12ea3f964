/*
 * Keeps the time of the frame loop in one process-wide state, which advance_clock moves once per
 * call and the getters read, so time stands still between two advances. The device clock is built
 * on the same state: system time when running on screen, otherwise the unscaled time plus an
 * offset.
 */
#include "engine/clock.h"

#include "engine/detail/frame_loop.h"
#include "engine/lifetime.h"

#include <QDateTime>
#include <chrono>
#include <cmath>

namespace engine {

namespace {

struct clock_state {
    std::uint64_t frame_number = 0;
    double delta = 0;
    double now = 0;
    double unscaled_now = 0;
    double scale = 1;
    int frame_rate = 59;

    bool is_real = false;
    // A stepped device clock reads this plus the unscaled time; the real one is only shifted by it.
    double device_offset = runtime::options().unix_time;
};

clock_state& state()
{
    return process_wide<clock_state>();
}

} // namespace

std::uint64_t time::frame_number()
{
    return state().frame_number;
}
double time::delta()
{
    return state().delta;
}
double time::now()
{
    return state().now;
}
double time::unscaled_now()
{
    return state().unscaled_now;
}
double time::scale()
{
    return state().scale;
}
void time::set_scale(double scale)
{
    state().scale = scale;
}
void time::set_target_frame_rate(int frames_per_second)
{
    // A rate of 0 or less becomes 1, so whoever divides by it is never handed a zero.
    state().frame_rate = std::max(1, frames_per_second);
}
int detail::target_frame_rate()
{
    return state().frame_rate;
}

std::int64_t device_clock::unix_microseconds()
{
    using namespace std::chrono;
    auto const to_microseconds = [](double seconds) { return std::llround(seconds * 1e6); };
    auto const running = state().is_real ? duration_cast<microseconds>(system_clock::now().time_since_epoch()).count()
                                         : to_microseconds(state().unscaled_now);
    return running + to_microseconds(state().device_offset);
}

int device_clock::utc_offset_seconds()
{
    // A stepped clock counts as UTC, whatever time zone the machine is in.
    return state().is_real ? QDateTime::currentDateTime().offsetFromUtc() : 0;
}

void detail::start_clock(runtime::options const& options)
{
    // Replaces the whole state, so frame number, times, time scale and target rate all go back to
    // their defaults.
    state() = {.is_real = options.on_screen};
    state().device_offset = options.on_screen ? 0 : static_cast<double>(options.unix_time);
}

void detail::advance_clock(double seconds)
{
    auto& clock = state();
    ++clock.frame_number;
    // The scale is read here, so a set_scale during a frame counts from the next advance. With
    // 0.02 seconds at scale 0.5, now gains 0.01 and unscaled_now gains 0.02.
    clock.delta = seconds * clock.scale;
    clock.now += clock.delta;
    clock.unscaled_now += seconds;
}

void detail::move_device_clock(double seconds)
{
    state().device_offset += seconds;
}

} // namespace engine
