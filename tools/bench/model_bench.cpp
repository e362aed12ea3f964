#include "engine/log.h"
#include "engine/outside_json.h"
#include "engine/runtime.h"
#include "model/headless_host.h"
#include "model/live.h"
#include "model/save/save_data_json_serializer.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <memory>
#include <numeric>
#include <sstream>
#include <vector>

namespace velmora {
namespace {

constexpr std::int64_t minute = 60;
constexpr std::int64_t ten_years = 3650 * minute * 24 * 60;

std::vector<int> all_rows(std::size_t count)
{
    std::vector<int> rows(count);
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

// A model with no screens, playing a universe that the set-up fills in.
struct headless_game {
    headless_game()
    {
        engine::log::set_sink([](engine::log::level, std::string_view) {});
    }

    engine::runtime runtime;
    headless_host host;
};

// Every universe of the shipped tables with all levels, managers and upgrades bought; the first is being played.
struct everything_bought : headless_game {
    explicit everything_bought(double dark_energy = 1e50)
    {
        for (int index = common_save_data::world_count - 1; index >= 0; --index)
            buy_everything(host.enter_world(index), dark_energy);
        host.play(1);
    }

    static void buy_everything(const logic& model, double dark_energy)
    {
        auto& world = live::world();
        world.actived_upgrades = all_rows(model.m_all_energy_upgrades.size());
        world.actived_dark_upgrades = all_rows(model.m_all_dark_energy_upgrades.size());
        world.dark_energy = dark_energy;
        for (auto& record : world.disasters) {
            record.level = model.get_max_level(record.index);
            record.active = record.has_manager = record.in_progress = true;
        }
    }
};

// The universe of a sample save, as its player left it.
struct from_save : headless_game {
    explicit from_save(char const* name)
    {
        std::ostringstream text;
        text << std::ifstream(std::string(VELMORA_SOURCE_DIR "/tests/saves/") + name + ".json").rdbuf();
        host.data = save_data_json_serializer::deserialize(text.str());
        host.enter_world(host.data->common.world_index);
        host.play(1);
    }
};

void core_tick(benchmark::State& state, auto make_game)
{
    auto const game = make_game();
    for ([[maybe_unused]] auto _ : state)
        game->host.model->core_tick(1.0f / 59);
}
BENCHMARK_CAPTURE(core_tick, everything_bought, [] { return std::make_unique<everything_bought>(); })
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(core_tick, late_save, [] { return std::make_unique<from_save>("late"); })
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(core_tick, early_save, [] { return std::make_unique<from_save>("early"); })
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);

// What an absence earns at the rates of the moment, and by how much a whole count of cycles may miss that: each
// disaster in cycles completes only whole ones, and carries the rest of its timer over.
struct expected_credit {
    double amount = 0;
    double tolerance = 0;
};

expected_credit rate_times_time(const logic& model, double seconds)
{
    expected_credit expected;
    const double acceleration = model.get_accelerator_multiplier();
    const auto& records = live::world().disasters;
    for (int index = 0; index < std::ssize(records); ++index) {
        const auto& record = records[index];
        if (!record.active || !record.in_progress)
            continue;
        if (record.has_manager && model.is_small_duration(index)) {
            expected.amount += record.production_in_sec * seconds * acceleration;
            continue;
        }
        const double cycle_yield = record.production_in_sec * record.duration;
        expected.amount += cycle_yield * acceleration * seconds / model.get_duration(index);
        expected.tolerance += cycle_yield;
    }
    return expected;
}

// The whole frame that credits an absence of the given number of seconds. The dark energy is low enough that even ten
// years of production stays below the largest amount, so that the credit can be checked.
void offline_credit(benchmark::State& state)
{
    everything_bought game(1);
    auto& world = live::world();
    const auto seconds = state.range(0);
    double credited = 0;
    for ([[maybe_unused]] auto _ : state) {
        world.energy = 0;
        world.lost_focus_time = live::now() - seconds;
        game.host.model->core_tick(0);
        credited = world.energy;
    }
    // The frame works the rates out before it credits the absence.
    const auto expected = rate_times_time(*game.host.model, static_cast<double>(seconds));
    if (!(expected.amount < 1e307)
        || std::abs(credited - expected.amount) > expected.tolerance + 1e-9 * expected.amount)
        state.SkipWithError(fmt::format("credited {:g}, not {:g}", credited, expected.amount).c_str());
}
BENCHMARK(offline_credit)->Arg(minute)->Arg(ten_years)->Unit(benchmark::kMicrosecond);

void serialize_save(benchmark::State& state)
{
    everything_bought game;
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(save_data_json_serializer::serialize(*game.host.data));
}
BENCHMARK(serialize_save)->Unit(benchmark::kMicrosecond);

// One press of "Max" on a coefficient just above 1, worth hundreds of millions of levels past every milestone.
void buy_max_levels(benchmark::State& state)
{
    from_save game("late");
    auto& world = live::world();
    world.upgrade_type = world_save_data::upgrade_type_t::Max;
    auto& record = world.disasters[0];
    for ([[maybe_unused]] auto _ : state) {
        record.level = 1;
        record.max_level_reached = 0;
        record.coefficient = 1.000001;
        world.energy = 1e300;
        game.host.model->upgrade(0);
    }
}
BENCHMARK(buy_max_levels)->Unit(benchmark::kMicrosecond);

// Every save writes the whole document, and one as large as a stored text may be is the slowest there can be.
void serialize_largest_save(benchmark::State& state)
{
    from_save game("late");
    auto& purchases = game.host.data->common.purchases;
    while (save_data_json_serializer::serialize(*game.host.data).size() < engine::outside_json::max_size)
        purchases.resize(purchases.size() + 10000, 0.99F);
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(save_data_json_serializer::serialize(*game.host.data));
}
BENCHMARK(serialize_largest_save)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
