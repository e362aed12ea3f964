#include "engine/log.h"
#include "engine/runtime.h"
#include "model/headless_host.h"
#include "model/live.h"
#include "model/save/save_data_json_serializer.h"

#include <benchmark/benchmark.h>
#include <numeric>
#include <vector>

namespace velmora {
namespace {

constexpr std::int64_t minute = 60;
constexpr std::int64_t ten_years = 3650 * 24 * 60 * minute;

std::vector<int> all_rows(std::size_t count)
{
    std::vector<int> rows(count);
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

// Every universe of the shipped tables with all levels, managers and upgrades bought; the first is being played.
struct late_game {
    late_game()
    {
        engine::log::set_sink([](engine::log::level, std::string_view) {});
        for (int index = common_save_data::world_count - 1; index >= 0; --index)
            buy_everything(host.enter_world(index));
        host.play(1);
    }

    static void buy_everything(const logic& model)
    {
        auto& world = live::world();
        world.actived_upgrades = all_rows(model.m_all_energy_upgrades.size());
        world.actived_dark_upgrades = all_rows(model.m_all_dark_energy_upgrades.size());
        world.dark_energy = 1e50;
        for (auto& record : world.disasters) {
            record.level = model.get_max_level(record.index);
            record.active = record.has_manager = record.in_progress = true;
        }
    }

    engine::runtime runtime;
    headless_host host;
};

void core_tick(benchmark::State& state)
{
    late_game game;
    for (auto _ : state)
        game.host.model->core_tick(1.0f / 59);
}
BENCHMARK(core_tick)->Unit(benchmark::kMicrosecond);

// The whole frame that credits an absence of the given number of seconds.
void offline_credit(benchmark::State& state)
{
    late_game game;
    for (auto _ : state) {
        live::world().lost_focus_time = live::now() - state.range(0);
        game.host.model->core_tick(0);
    }
}
BENCHMARK(offline_credit)->Arg(minute)->Arg(ten_years)->Unit(benchmark::kMicrosecond);

void serialize_save(benchmark::State& state)
{
    late_game game;
    for (auto _ : state)
        benchmark::DoNotOptimize(save_data_json_serializer::serialize(*game.host.data));
}
BENCHMARK(serialize_save)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace velmora
