#pragma once

#include "common/fields.h"
#include "model/save/common_save_data.h"
#include "model/save/world_save_data.h"

#include <deque>

namespace velmora {

// The records of all universes.
struct worlds_save_data {
    // The universe being played.
    world_save_data& current();

    // Creates the record, and saves, when the universe has none yet. Throws std::out_of_range for a negative index.
    // The model asks for a record many times a frame, so one that exists is found here.
    world_save_data& get(int world_index)
    {
        if (world_index >= 0 && world_index < common_save_data::events_start_index
            && static_cast<std::size_t>(world_index) < worlds.size())
            return worlds[world_index];
        return find_or_create(world_index);
    }

    world_save_data current_event;
    std::deque<world_save_data> worlds; // A deque, so that growing it leaves references to the records valid.

    RECORD_FIELDS(current_event, worlds)

private:
    world_save_data& find_or_create(int world_index);
};

} // namespace velmora
