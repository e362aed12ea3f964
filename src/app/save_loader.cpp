/*
 * Loads the save document at start-up and always hands back a usable one. It comes from the
 * current text, else from the copy stored at the last load, else it starts empty; when there is no
 * current text it is built from the older separate records. Older records of worlds 1 and 2 are
 * then merged in, and the result is stored before it is returned. Along the way m_damage notes
 * which parts could not be read.
 */
#include "app/save_loader.h"

#include "common/debug.h"
#include "engine/damaged_copies.h"
#include "engine/preferences.h"
#include "model/save/save_data.h"
#include "model/save/save_data_json_serializer.h"

#include <algorithm>

namespace velmora {

namespace {

namespace preferences = engine::preferences;

std::string legacy_world_key(int index)
{
    return format_text("world_data_json_{0}", index);
}

// Kept as a file beside the preferences, so that the launches after this one do not read it again.
void keep_damaged(std::string const& key, std::string const& text, std::exception const& error)
{
    auto const copy = engine::damaged_copies::keep(preferences::folder(), key, text);
    debug::error(format_text("{0} cannot be read and is kept as {1}: {2}", key,
        copy.empty() ? std::string("nothing, as no file could be written") : copy, error.what()));
}

void unlock_first_world(save_data& data)
{
    auto& unlocked = data.common.unlocked_worlds;
    // Checked first so that world 0 is not listed twice.
    if (std::ranges::find(unlocked, 0) == unlocked.end())
        unlocked.push_back(0);
}

} // namespace

std::unique_ptr<save_data> save_loader::load()
{
    auto const text = preferences::get(save_data::key_name);
    // An empty preferences file was moved aside, so the save that it held is lost.
    if (text.empty() && !preferences::set_aside().empty())
        m_damage.common = true;
    auto data = text.empty() ? create_from_legacy_records() : read_or_recover(text);
    // Runs for a current document as well, since records of worlds 1 and 2 may still lie beside
    // it.
    merge_later_legacy_worlds(*data);
    store(*data);
    return data;
}

std::unique_ptr<save_data> save_loader::read_or_recover(std::string const& text)
{
    try {
        return save_data_json_serializer::deserialize(text);
    } catch (std::exception const& error) {
        keep_damaged(save_data::key_name, text, error);
        // Stays set even if the earlier copy can be read, as whatever was saved after that copy is
        // lost.
        m_damage.common = true;
    }

    if (auto const earlier = preferences::get(save_data::last_loaded_key_name); !earlier.empty()) {
        try {
            auto data = save_data_json_serializer::deserialize(earlier);
            m_used_earlier_document = true;
            return data;
        } catch (std::exception const& error) {
            keep_damaged(save_data::last_loaded_key_name, earlier, error);
        }
    }

    auto data = std::make_unique<save_data>();
    unlock_first_world(*data);
    return data;
}

std::unique_ptr<save_data> save_loader::create_from_legacy_records()
{
    auto data = std::make_unique<save_data>();
    read_legacy("system_data_json", data->system, m_damage.system);
    read_legacy("common_data_json", data->common, m_damage.common);
    // Without a readable record the list of worlds stays empty.
    if (world_save_data world; read_legacy(legacy_world_key(0), world, m_damage.world))
        data->worlds.worlds.push_back(std::move(world));
    unlock_first_world(*data);
    return data;
}

void save_loader::merge_later_legacy_worlds(save_data& data)
{
    if (preferences::get(legacy_world_key(1)).empty() && preferences::get(legacy_world_key(2)).empty())
        return;

    auto& worlds = data.worlds.worlds;
    // Zero or negative when the list is already long enough; the list is then left as it is, so no
    // world is cut off.
    auto const missing = common_save_data::world_count - std::ssize(worlds);
    debug::error(format_text("num_to_add:{0}", missing));
    if (missing > 0)
        worlds.resize(common_save_data::world_count);

    // The resize has made indices 1 and 2 valid, which relies on world_count being at least 3. A
    // readable older record replaces the world at its index; an absent or damaged one leaves it
    // alone.
    for (int const index : {1, 2}) {
        if (world_save_data world; read_legacy(legacy_world_key(index), world, m_damage.world))
            worlds[index] = std::move(world);
    }
}

// Returns true only if a text was found and read; otherwise the record is untouched. The damage
// flag is only ever raised, so several records can share one: a good world 2 does not hide a
// damaged world 1.
template <typename Record>
bool save_loader::read_legacy(std::string const& key, Record& record, bool& damaged)
{
    auto const text = preferences::get(key);
    if (text.empty())
        return false;
    // Noted before parsing, so that store removes a damaged record as well and it is not met again
    // at the next launch.
    m_legacy_keys.push_back(key);

    try {
        // Reading fills a record field by field, so a text has to prove itself on a spare one first.
        Record spare;
        save_data_json_serializer::deserialize(text, spare);
    } catch (std::exception const& error) {
        keep_damaged(key, text, error);
        damaged = true;
        return false;
    }
    save_data_json_serializer::deserialize(text, record);
    return true;
}

// One flush writes all of it or none, so no legacy record or damaged text is gone before its successor is stored.
void save_loader::store(save_data const& data) const
{
    // The same text goes under both keys. The second is the copy that read_or_recover turns to
    // when the first cannot be read.
    auto const text = save_data_json_serializer::serialize(data);
    preferences::set(save_data::key_name, text);
    preferences::set(save_data::last_loaded_key_name, text);
    for (auto const& key : m_legacy_keys)
        preferences::remove(key);
    // A failed write does not stop the launch: load still returns the document in memory.
    if (!preferences::flush())
        debug::error("The loaded save document could not be written; the next save tries again");
}

} // namespace velmora
