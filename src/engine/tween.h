#pragma once

#include "engine/object.h"

#include <vector>

namespace engine {

enum class ease { out_quad, in_out_quad, linear };

enum class looping {
    once,
    restart,
    // Each round goes on from where the last one ended, by the same amounts.
    incremental,
};

// Steps that animate number properties of one object, one after another, on game time. Each step starts from the value
// it finds at its first update. Tweens run on inactive objects too, and die silently with their target.
class sequence {
public:
    struct step {
        char const* property;
        double target;
        double seconds;
        ease curve;
    };

    explicit sequence(object target)
        : m_target(std::move(target))
    {
    }

    sequence& to(char const* property, double target, double seconds, ease curve = ease::out_quad)
    {
        m_steps.push_back({property, target, seconds, curve});
        return *this;
    }
    sequence& pause(double seconds) { return to(nullptr, 0, seconds); }
    void play(looping = looping::once) const;

private:
    object m_target;
    std::vector<step> m_steps;
};

inline void tween(object const& target, char const* property, double to, double seconds, ease curve = ease::out_quad)
{
    sequence(target).to(property, to, seconds, curve).play();
}

// Ends the object's tweens where they are.
void kill_tweens(object const& target);

} // namespace engine
