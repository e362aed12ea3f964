/*
 * Finds the record of a universe by index and grows the list on demand, while indexes from
 * events_start_index up share one event record.
 */
#include "model/save/worlds_save_data.h"

#include "common/debug.h"
#include "model/live.h"

#include <fmt/format.h>
#include <stdexcept>
#include <utility>

namespace velmora {

world_save_data& worlds_save_data::current()
{
    return get(live::common().world_index);
}

world_save_data& worlds_save_data::find_or_create(int world_index)
{
    if (world_index < 0)
        throw std::out_of_range(fmt::format("There is no universe {}", world_index));
    if (world_index >= common_save_data::events_start_index)
        return current_event;

    if (std::cmp_greater_equal(world_index, worlds.size())) {
        // Skipped universes get records too: index 3 with one record held adds 1, 2 and 3.
        worlds.resize(world_index + 1);
        debug::error(fmt::format("WORLD idx:{} CREATED!", world_index));
        live::save();
    }
    return worlds[world_index];
}

} // namespace velmora
