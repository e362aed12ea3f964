#pragma once

#include "model/balance_tables.h"

#include <cstddef>
#include <string>

namespace velmora {

// "Reach level 50 to get Speed x2 for Wildfire"
std::string get_current_disaster_milestone_description(balance_tables::level_t const& milestone);

// The same for a milestone of all disasters. Crystals are paid only once, and are not mentioned after that.
std::string get_current_group_milestone_description(balance_tables::all_levels_reward const& milestone);

// "3/40"
std::string get_progress_text(std::ptrdiff_t reached, std::ptrdiff_t total);

} // namespace velmora
