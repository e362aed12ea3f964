#include "game/installed_files.h"

#include "common/csv_reader.h"
#include "common/localization.h"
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

namespace {

// A text table is whole when it has rows and names the key and the texts of both languages; one that is damaged
// reads as a table without them.
void check_text_table(std::string const& path)
{
    auto const rows = CSVReader::Read(path);
    if (rows.empty())
        throw std::runtime_error("it has no rows");
    for (char const* column : {"id", "english", "russian"}) {
        if (!rows.front().contains(column))
            throw std::runtime_error(fmt::format("it has no column \"{}\"", column));
    }
}

} // namespace

void check_installed_files()
{
    // The universes' pictures name their own file when they fail; these files are read by code that does not.
    std::vector<std::pair<char const*, std::function<void()>>> const readers{
        {"settings.json", [] { services::settings(); }},
        {"local_store.json",
            [] { std::ignore = nlohmann::json::parse(engine::resources::read("local_store.json").value_or("")); }},
        {"worlds/color_presets.json", [] { color_presets::get(); }},
        {"localization/data.csv", [] { check_text_table(std::string(localization::data_path)); }},
    };
    auto const check = [](std::string const& file, auto const& read) {
        try {
            read();
        } catch (std::exception const& error) {
            throw table_error(fmt::format("{} cannot be read: {}", file, error.what()));
        }
    };
    for (auto const& [file, read] : readers)
        check(file, read);
    for (int world = 0; world < common_save_data::world_count; ++world) {
        auto const texts = fmt::format("worlds/{}/localization", world);
        check(texts + ".csv", [&] { check_text_table(texts); });
        world_config::load(world);
    }
}

} // namespace velmora
