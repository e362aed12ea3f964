#pragma once

#include "common/fields.h"
#include "model/save/world_save_data.h"

#include <deque>

namespace velmora {

// The records of all universes.
struct worlds_save_data {
    // The universe being played.
    world_save_data& current();

    // Creates the record, and saves, when the universe has none yet. Throws std::out_of_range for a negative index.
    world_save_data& get(int world_index);

    world_save_data current_event;
    std::deque<world_save_data> worlds; // A deque, so that growing it leaves references to the records valid.

    RECORD_FIELDS(current_event, worlds)
};

} // namespace velmora
