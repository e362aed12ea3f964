#include "figures.h"
#include "floor_scene.h"

#include <benchmark/benchmark.h>
#include <string_view>

// `velmora-bench [benchmark options]` runs the benchmarks and then prints the figures that matter, each the game's
// against the floor's of the same run; `velmora-bench --floor-window` shows the floor in a real window.
int main(int argc, char** argv)
{
    if (argc == 2 && std::string_view(argv[1]) == "--floor-window")
        return bench::floor_scene::show_window();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    bench::figures_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_figures();
    benchmark::Shutdown();
    return 0;
}
