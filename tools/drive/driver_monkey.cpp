#include "drive/driver.h"

#include "engine/device.h"
#include "engine/probe.h"

#include <algorithm>
#include <cmath>

namespace drive {

namespace {

// Out of every hundred actions; the rest are taps.
constexpr double absences = 2;
constexpr double drags = 8;
constexpr double waits = 20;

constexpr double longest_absence_seconds = 3 * 24 * 60 * 60;
constexpr double longest_wait_seconds = 2;
constexpr int frames_of_a_drag = 6;

} // namespace

void driver::monkey(std::uint64_t actions)
{
    for (; actions > 0 && !m_closed; --actions)
        act_at_random();
}

void driver::act_at_random()
{
    auto const anywhere = [this, screen = engine::device::screen()] {
        return engine::point{random_between(0, screen.width), random_between(0, screen.height)};
    };

    auto const choice = random_between(0, 100);
    if (choice < absences) {
        // Spread over the orders of magnitude, so that seconds come up as often as days.
        away(std::pow(longest_absence_seconds, random_between(0, 1)));
    } else if (choice < absences + drags) {
        auto const from = anywhere();
        drag(from, anywhere());
    } else if (auto const controls = engine::probe::controls(); choice < absences + drags + waits || controls.empty()) {
        wait(random_between(0, longest_wait_seconds));
    } else {
        // Later controls are drawn above earlier ones. Favouring them keeps the monkey busy in the open popup.
        auto const depth = std::pow(random_between(0, 1), 2);
        tap(controls[controls.size() - 1 - static_cast<std::size_t>(depth * static_cast<double>(controls.size()))]);
    }
}

void driver::drag(engine::point from, engine::point to)
{
    engine::probe::press(from);
    step();
    for (int frame = 1; frame <= frames_of_a_drag; ++frame) {
        auto const part = static_cast<double>(frame) / frames_of_a_drag;
        engine::probe::move({std::lerp(from.x, to.x, part), std::lerp(from.y, to.y, part)});
        step();
    }
    engine::probe::release(to);
    step();
}

// The standard distributions differ between libraries, and a seed must give the same run everywhere.
double driver::random_between(double low, double high)
{
    constexpr double outcomes = std::mt19937::max() + 1.0;
    return std::lerp(low, high, static_cast<double>(m_random()) / outcomes);
}

} // namespace drive
