/*
 * Writes the whole document to the preferences together with its fallback copy, and readies a
 * newly loaded one for play. Saving and deleting share one path, where an empty text stands for
 * deletion.
 */
#include "model/save/save_data.h"

#include "common/debug.h"
#include "engine/preferences.h"
#include "model/live.h"
#include "model/save/save_data_json_serializer.h"

#include <utility>

namespace velmora {

namespace {

// A document that was written becomes, in the same transaction, the copy that a damaged one is restored from.
void store(std::string text)
{
    // The fallback copy has to go as well, or the loader could bring a deleted document back from
    // it.
    if (text.empty())
        engine::preferences::remove(save_data::last_loaded_key_name);
    else
        engine::preferences::set(save_data::last_loaded_key_name, text);
    engine::preferences::set(save_data::key_name, std::move(text));
    if (engine::preferences::flush())
        return;
    debug::error("The save could not be written to disk; the next save tries again");
    app_hooks::get().on_write_failed();
}

bool is_playable_world(const common_save_data& common)
{
    if (common.is_game_event())
        return live::tunables().use_game_events;
    return common.world_index >= 0 && common.world_index < common_save_data::world_count;
}

} // namespace

void save_data::initialize(std::function<void(bool)> switch_music)
{
    // An index of 3 falls back to 0, while 100 and above stay only if timed events are switched
    // on.
    if (!is_playable_world(common))
        common.world_index = 0;
    system.initialize(std::move(switch_music));
}

void save_data::save() const
{
    if (app_hooks::get().is_saving_allowed())
        store(save_data_json_serializer::serialize(*this));
}

void save_data::delete_local()
{
    store("");
}

} // namespace velmora
