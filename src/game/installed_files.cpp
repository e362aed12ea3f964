#include "game/installed_files.h"

#include "configs/disaster_color_preset.h"
#include "engine/resources.h"
#include "model/balance_tables.h"
#include "model/save/common_save_data.h"
#include "model/world_config.h"
#include "services/settings.h"

#include <fmt/format.h>
#include <functional>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace velmora {

void check_installed_files()
{
    // The universes' pictures name their own file when they fail; these files are read by code that does not.
    std::vector<std::pair<char const*, std::function<void()>>> const readers{
        {"settings.json", [] { services::settings(); }},
        {"local_store.json",
            [] { std::ignore = nlohmann::json::parse(engine::resources::read("local_store.json").value_or("")); }},
        {"worlds/color_presets.json", [] { color_presets::get(); }},
    };
    for (auto const& [file, read] : readers) {
        try {
            read();
        } catch (std::exception const& error) {
            throw table_error(fmt::format("{} cannot be read: {}", file, error.what()));
        }
    }
    for (int world = 0; world < common_save_data::world_count; ++world)
        world_config::load(world);
}

} // namespace velmora
