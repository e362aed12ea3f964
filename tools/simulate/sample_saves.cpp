/*
 * Watches the universe being played through the live document and, the first time each condition
 * holds, stores the whole document under the name of that moment. Every save passes through
 * write_once, which remembers the names already used, and ready_to_play, which edits a copy.
 */
#include "sample_saves.h"

#include "model/live.h"
#include "model/logic.h"
#include "model/save/save_data_json_serializer.h"

#include <fmt/format.h>

#include <fstream>
#include <stdexcept>
#include <utility>

namespace velmora {

namespace {

constexpr double early_energy = 1e6;
constexpr double mid_energy = 1e150;
constexpr double late_energy = 1e299;

// The live document, made to open straight on the main screen: no dialogs, no tutorial and no absence to credit.
std::string ready_to_play()
{
    // Serializing and reading back gives a separate copy, so the edits below do not reach the game
    // still being played.
    const auto copy = save_data_json_serializer::deserialize(save_data_json_serializer::serialize(live::document()));
    copy->system.policy_accepted = true;
    copy->common.tutorial = false;
    copy->common.first_ever_manager_bought = true;
    for (auto& world : copy->worlds.worlds) {
        world.lost_focus_time = 0;
        world.upgrade_type = world_save_data::upgrade_type_t::x1;
    }
    return save_data_json_serializer::serialize(*copy);
}

} // namespace

sample_saves::sample_saves(std::string folder)
    : m_folder(std::move(folder))
{
}

void sample_saves::observe(const logic& model)
{
    const int world_index = live::common().world_index;
    const auto& world = live::world();
    if (world.energy >= early_energy)
        write_once("early");
    if (world.energy >= mid_energy)
        write_once(fmt::format("mid_{}", world_index));
    if (world.energy >= late_energy && world_index == 0 && model.is_world_unlocked(common_save_data::world_count - 1))
        write_once("late");
    if (world.is_game_over)
        write_once(fmt::format("finished_{}", world_index));
}

void sample_saves::write_once(const std::string& name)
{
    // insert reports false for a known name, so later frames above a threshold leave the first
    // file as it was.
    if (!m_written.insert(name).second)
        return;
    const std::string path = fmt::format("{}/{}.json", m_folder, name);
    std::ofstream file(path);
    // Flushing inside the condition makes a failed write show here; the stream's destructor would
    // not report it.
    if (!(file << ready_to_play() << '\n' << std::flush))
        throw std::runtime_error("Cannot write " + path);
}

} // namespace velmora
