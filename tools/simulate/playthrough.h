#pragma once

#include "simulated_player.h"

#include <functional>

namespace velmora {

// Sees the model after every frame, with the seconds since the playthrough began.
using playthrough_observer = std::function<void(const logic& model, double time)>;

// Plays a new game until every universe is finished, or for 200 days: half an hour at first, then four visits a day
// of five minutes, each shared between the universes that are open and unfinished.
void play_through(crystal_habit habit, const playthrough_observer& observer);

} // namespace velmora
