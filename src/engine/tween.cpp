/*
 * Plays property animations from one process-wide list that is advanced once per update by the
 * game clock's delta. Playing copies the sequence's steps into a running entry. An entry ends by
 * having its target cleared, whether it is finished, killed or faulty, and is erased after the
 * walk, so no element vanishes while the list is being iterated.
 */
#include "engine/tween.h"

#include "engine/clock.h"
#include "engine/detail/frame_loop.h"
#include "engine/lifetime.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <optional>

namespace engine {

namespace {

double eased(ease curve, double t)
{
    switch (curve) {
    case ease::out_quad:
        return t * (2 - t);
    case ease::in_out_quad:
        return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case ease::linear:
        break;
    }
    return t;
}

struct running_sequence {
    struct running_step : sequence::step {
        std::optional<double> from;
    };

    object target;
    std::vector<running_step> steps;
    looping loop;
    std::size_t index = 0;
    double elapsed = 0;

    void advance(double seconds)
    {
        elapsed += seconds;
        // Time left over from a finished step goes to the next. With steps of 0.1 and 0.3 seconds,
        // an update of 0.25 ends the first and shows the second at 0.15 / 0.3, half its time.
        while (target && show_step() && next_step()) {}
    }

    // True when the step has reached its end.
    bool show_step()
    {
        auto& step = steps[index];
        bool const is_complete = elapsed >= step.seconds;
        if (step.property) {
            if (!step.from)
                step.from = target.get_number(step.property);
            // A step of zero seconds is always complete, which keeps it from dividing by zero.
            double const t = is_complete ? 1 : eased(step.curve, elapsed / step.seconds);
            target.set_number(step.property, std::lerp(*step.from, step.target, t));
        }
        return is_complete;
    }

    bool next_step()
    {
        auto& step = steps[index];
        elapsed -= step.seconds;
        // A step from 0 to 10 runs from 10 to 20 in the next round. Pauses have no start value and
        // are skipped.
        if (loop == looping::incremental && step.from) {
            double const change = step.target - *step.from;
            step.from = step.target;
            step.target += change;
        }
        index = (index + 1) % steps.size();
        if (index == 0 && loop == looping::once)
            target = {};
        return static_cast<bool>(target);
    }
};

// A list, so that a tween started by another's update leaves that one where it is.
struct tween_list : std::list<running_sequence> {};

} // namespace

void sequence::play(looping loop) const
{
    if (!m_target || m_steps.empty())
        return;
    // If no step took time, a looping sequence would never use up its elapsed time and advance()
    // would spin forever.
    bool const takes_time = std::ranges::any_of(m_steps, [](step const& each) { return each.seconds > 0; });
    auto& running = process_wide<tween_list>().emplace_back(m_target);
    running.loop = takes_time ? loop : looping::once;
    for (auto const& each : m_steps)
        running.steps.push_back({each, std::nullopt});
}

void kill_tweens(object const& target)
{
    for (auto& running : process_wide<tween_list>()) {
        if (running.target == target)
            running.target = {};
    }
}

void detail::update_tweens()
{
    auto& tweens = process_wide<tween_list>();
    // A tween started during this walk is appended, so it is reached in the same walk and gets the
    // full delta too.
    for (auto& running : tweens) {
        try {
            running.advance(time::delta());
        } catch (std::exception const& error) {
            log::fault(error.what());
            running.target = {};
        }
    }
    tweens.remove_if([](running_sequence const& running) { return !running.target; });
}

} // namespace engine
