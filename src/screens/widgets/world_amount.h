#pragma once

#include <string_view>

namespace velmora {

// The amounts of the current universe that a number widget can follow.
enum class world_amount { energy, dark_energy, atoms };

// Throws for a name that is none of the three, which is a mistake in a layout.
world_amount world_amount_named(std::string_view name);
double current_value(world_amount amount);

} // namespace velmora
