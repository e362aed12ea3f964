// Loads generated save documents as the game does and plays each for a while. A document must either be refused by
// the reader or play without a fault, NaN or crystals going below zero, and then be saved as a readable text.

#include "engine/log.h"
#include "fuzz_support.h"
#include "model/headless_host.h"
#include "model/save/save_data_json_serializer.h"
#include "simulate/simulated_player.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace velmora {
namespace {

using serializer = save_data_json_serializer;

constexpr double seconds_played = 20;
constexpr double seconds_away = 9 * 3600;

std::array<std::int64_t, 3> crystals_of(const common_save_data& common)
{
    return {common.crystals, common.power_crystals, common.reality_crystals};
}

void require_no_lost_crystals(const std::array<std::int64_t, 3>& before, const common_save_data& common)
{
    const auto after = crystals_of(common);
    for (std::size_t kind = 0; kind < before.size(); ++kind)
        fuzz::require(before[kind] < 0 || after[kind] >= 0, "a crystal count went below zero");
}

void require_no_nan(const save_data& document)
{
    const auto field = fuzz::field_holding_nan(document);
    if (!field.empty())
        fuzz::fault("the document holds NaN in " + field);
}

// The re-save has to read back, and the text read back has to be saved unchanged.
void require_readable_save(const save_data& document)
{
    const auto text = serializer::serialize(document);
    std::unique_ptr<save_data> read_back;
    try {
        read_back = serializer::deserialize(text);
    } catch (const std::exception& error) {
        fuzz::fault(std::string("the saved document cannot be read: ") + error.what());
    }
    fuzz::require(serializer::serialize(*read_back) == text, "the saved document changes when read and saved again");
}

void play(std::unique_ptr<save_data> document, crystal_habit habit)
{
    headless_host host;
    host.data = std::move(document);
    host.data->initialize();
    const auto crystals = crystals_of(host.data->common);

    host.enter_world(host.data->common.world_index);
    simulated_player player(host, habit, [] {});
    player.play(seconds_played / 2);
    host.stay_away(seconds_away);
    player.play(seconds_played / 2);
    host.model->on_lost_focus();

    require_no_lost_crystals(crystals, host.data->common);
    require_no_nan(*host.data);
    require_readable_save(*host.data);
}

} // namespace
} // namespace velmora

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmora::fuzz::quiet_engine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace velmora;
    std::unique_ptr<save_data> document;
    try {
        document = serializer::deserialize({reinterpret_cast<const char*>(data), size});
    } catch (const std::exception&) {
        return 0;
    }
    play(std::move(document), size % 2 == 0 ? crystal_habit::saver : crystal_habit::spender);
    // Ends the routines that the model left waiting, and frees what it destroyed.
    fuzz::quiet_engine().step();
    return 0;
}
