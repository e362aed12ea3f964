#include "common/manual_routines.h"

#include "engine/log.h"

#include <cstddef>

bool manual_routines::routine::step()
{
    engine::log::info("manual_routines::routine: step");
    return true;
}

bool manual_routines::wait::move_next()
{
    engine::log::info("manual_routines::wait: step");
    return false;
}

void manual_routines::wait::reset()
{
    engine::log::info("manual_routines::wait: reset");
}

void manual_routines::tick()
{
    // By index, because a step may list another routine, which waits for the next tick.
    for (std::size_t i = 0, count = m_routines.size(); i < count; ++i)
        m_routines[i]->move_next();
}
