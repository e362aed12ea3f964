// Reads generated tables in the game's CSV dialect. The first byte picks the table that the rest stands in for: the
// player's texts, which are then filled in and drawn as rich text, or one of a universe's balance tables. A table must
// either be read or be refused with a table_error, with no fault.

#include "common/csv_reader.h"
#include "common/localization.h"
#include "common/text_format.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/texts.h"
#include "fuzz_support.h"
#include "model/balance_tables.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {
namespace {

constexpr int sprite_size = 24;

// The texts first, then the tables of the first universe.
constexpr std::array tables{"localization/data", "worlds/0/localization", "worlds/0/disasters/data",
    "worlds/0/levels/0", "worlds/0/levels/all", "worlds/0/villains/regular", "worlds/0/villains/discount",
    "worlds/0/villains/dark_energy", "worlds/0/equivalents/data", "worlds/0/energy_upgrades",
    "worlds/0/dark_energy_upgrades"};
constexpr std::size_t first_balance_table = 2;

std::array<std::optional<std::string>, tables.size()> shipped;

std::string file_of(std::size_t table)
{
    return std::string(tables[table]) + ".csv";
}

void show_every_text(std::string_view text)
{
    for (const auto& row : CSVReader::ReadText(text)) {
        const auto key = row.find("id");
        if (key == row.end())
            continue;
        const auto filled = format_text(localization::localize(key->second), "7", 2.5, -1);
        engine::to_plain_text(engine::to_styled_text(filled, sprite_size));
    }
}

void read_texts(std::size_t table, std::string_view text)
{
    // The other table of texts is left out, so that each run reads only what it generated.
    if (table == 0) {
        localization::set_external_files({});
    } else {
        localization::set_external_files({std::string(tables[1])});
        engine::resources::substitute(file_of(0), "id,english\n");
    }
    localization::load_language(localization::data_path, "english");
    show_every_text(text);
}

void read_balance()
{
    // A refused table is the right answer to most inputs; any other exception is a finding.
    try {
        balance_tables::load(0);
    } catch (const table_error&) { // NOLINT(bugprone-empty-catch)
    }
}

} // namespace
} // namespace velmora

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    using namespace velmora;
    velmora::fuzz::quiet_engine();
    for (std::size_t table = 0; table < tables.size(); ++table)
        shipped[table] = engine::resources::read(file_of(table));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace velmora;
    if (size == 0)
        return 0;
    const std::size_t table = data[0] % tables.size();
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    CSVReader::ReadText(text);
    engine::resources::substitute(file_of(table), text);
    if (table < first_balance_table)
        read_texts(table, text);
    else
        read_balance();
    engine::resources::substitute(file_of(0), shipped[0]);
    engine::resources::substitute(file_of(table), shipped[table]);
    return 0;
}
