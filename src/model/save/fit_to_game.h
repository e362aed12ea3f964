#pragma once

#include "common/fields_json.h"

#include <cstddef>

namespace velmora {

struct common_save_data;
struct save_data;
struct world_save_data;

// Bring a document read from outside within what the game itself writes, so that a damaged or hostile one plays and
// is saved back at the size of a real one. Records that the game would never hold are cut from the JSON before it is
// read, as reading each would take longer than the whole of a real document.
void drop_surplus_records(fields_json::json& document);
void drop_surplus_disasters(fields_json::json& world);

// Balances and levels below zero, which no play reaches, read as 0, and lists of what the game adds once hold each
// entry once; a universe's bought upgrades are rows of its tables.
inline constexpr int no_universe = -1;
void fit_to_game(save_data&);
void fit_to_game(common_save_data&);
void fit_to_game(world_save_data&, int world_index);

} // namespace velmora
