#include "common/helpers.h"

#include <array>
#include <benchmark/benchmark.h>

namespace {

// From the first minutes of a game to the last, and the longest name.
constexpr std::array amounts = {12.345, 123456.7, 1.234567e9, 9.87654321e47, 9.99999e167, 4.2e306};

void format_amount(benchmark::State& state, auto format)
{
    std::size_t next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(format(amounts[next++ % amounts.size()]));
}

BENCHMARK_CAPTURE(format_amount, named, [](double amount) { return helpers::to_game_string(amount); });
BENCHMARK_CAPTURE(format_amount, scientific, [](double amount) { return helpers::to_game_string(amount, true); });
BENCHMARK_CAPTURE(format_amount, old_format, [](double amount) { return helpers::get_number_and_power_of_10(amount); });

} // namespace
