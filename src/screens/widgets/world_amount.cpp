/*
 * Maps a layout's source name to an amount, and an amount to its present value in the live world,
 * so widgets can resolve the name once and read the number often.
 */
#include "screens/widgets/world_amount.h"

#include "model/live.h"

namespace velmora {

world_amount world_amount_named(std::string_view name)
{
    if (name == "energy")
        return world_amount::energy;
    if (name == "dark_energy")
        return world_amount::dark_energy;
    if (name == "atoms")
        return world_amount::atoms;
    throw std::runtime_error("a number widget has the unknown source " + std::string(name));
}

double current_value(world_amount amount)
{
    auto const& world = live::world();
    switch (amount) {
    case world_amount::energy:
        return world.energy;
    case world_amount::dark_energy:
        return world.dark_energy;
    case world_amount::atoms:
        return world.atoms;
    }
    // Reached only by a value outside the enumeration.
    return 0;
}

} // namespace velmora
