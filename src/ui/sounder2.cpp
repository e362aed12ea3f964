/*
 * Hands out the one process-wide instance and plays a randomly picked energy clip, or nothing when
 * there are none.
 */
#include "ui/sounder2.h"

#include "engine/lifetime.h"
#include "engine/random.h"

namespace velmora {

sounder2& sounder2::instance()
{
    return engine::process_wide<sounder2>();
}

void sounder2::play_random_energy()
{
    if (!m_energies.empty())
        play(m_energies[static_cast<std::size_t>(engine::random::range(0, std::ssize(m_energies)))]);
}

} // namespace velmora
