/*
 * Times whole frames of the late game, frames of a floor scene and the first opening of the game's
 * windows. Nothing here is called by name: two namespace-scope constants run lambdas before main,
 * and these register the benchmarks. The game benchmarks build a late_game, which runs the real
 * game through drive::driver, so that their timed loops hold little beyond a step and a draw.
 */
#include "drive/driver.h"
#include "engine/log.h"
#include "engine/probe.h"
#include "engine/resources.h"
#include "engine/widgets.h"
#include "floor_scene.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <fstream>
#include <sstream>

namespace {

// The whole game near 1e300, standing on its bare main screen.
struct late_game {
    static drive::driver::options options()
    {
        std::ostringstream save;
        save << std::ifstream(VELMORA_SOURCE_DIR "/tests/saves/late.json").rdbuf();
        return {.game = {.remote_values = {{"show_offer_on_start", "false"}}}, .save = save.str()};
    }

    late_game()
    {
        // These frames and the first draw run here, so that work done only once after a launch
        // stays out of the timed loops.
        player.wait(3);
        engine::probe::draw();
    }

    // Has to stay above player: members are initialised in the order of their declaration, and the
    // sink must be set before the launch can log. The comma expression only gives the member a
    // value to hold.
    bool const is_quiet = (engine::log::set_sink([](engine::log::level, std::string_view) {}), true);
    drive::driver player{options()};
};

// A frame of the late game on its main screen, or with the window of that button open, drawn or not.
void game_frame(benchmark::State& state, char const* window_button, bool drawn)
{
    late_game game;
    if (window_button) {
        game.player.tap(window_button);
        // Two seconds of frames pass before the timing starts, so that the opening itself is not
        // measured.
        game.player.wait(2);
    }
    for ([[maybe_unused]] auto _ : state) {
        game.player.step();
        if (drawn)
            engine::probe::draw();
    }
}

void floor_frame(benchmark::State& state, bool drawn)
{
    engine::log::set_sink([](engine::log::level, std::string_view) {});
    bench::floor_scene floor;
    for ([[maybe_unused]] auto _ : state) {
        if (drawn)
            floor.step_and_draw();
        else
            floor.step();
    }
}

[[maybe_unused]] bool const frames_are_registered = [] {
    for (bool const drawn : {false, true}) {
        std::string const kind = drawn ? "frame_drawn/" : "frame_undrawn/";
        for (auto const& [name, button] : {std::pair<char const*, char const*>{"main", nullptr},
                 {"upgrades", "m_upgrades_button/m_button"}, {"shop", "m_shop_button"}}) {
            benchmark::RegisterBenchmark((kind + name).c_str(), game_frame, button, drawn)
                ->MeasureProcessCPUTime()
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
        }
        benchmark::RegisterBenchmark((kind + "floor").c_str(), floor_frame, drawn)
            ->MeasureProcessCPUTime()
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

// The longest drawn frame between the tap and the window standing open, for its first opening in a launch.
void open_window(benchmark::State& state, char const* button_path)
{
    using clock = std::chrono::steady_clock;
    constexpr int frames_to_open = 20;
    for ([[maybe_unused]] auto _ : state) {
        // A new launch in each iteration makes every opening a first one. Its cost is not counted,
        // since only the time given to SetIterationTime is.
        late_game game;
        engine::button const button = engine::probe::find(button_path);
        std::chrono::duration<double> longest{};
        for (int frame = 0; frame < frames_to_open; ++frame) {
            auto const start = clock::now();
            // Clicked directly and inside the timed span: player.tap would run two frames of its
            // own, undrawn and unmeasured.
            if (frame == 0)
                button.click();
            game.player.step();
            engine::probe::draw();
            longest = std::max<std::chrono::duration<double>>(longest, clock::now() - start);
        }
        // The worst frame, not the sum: nineteen frames of 5 ms and one of 80 ms report 80 ms.
        state.SetIterationTime(longest.count());
        if (!button || !engine::log::problems().empty())
            state.SkipWithError("the window did not open cleanly");
    }
}

[[maybe_unused]] bool const windows_are_registered = [] {
    for (auto const* button : {"m_statistics_button/m_button", "m_boosts_button/m_button", "m_upgrades_button/m_button",
             "m_villains_button/m_button", "m_multivers_button/m_button", "m_time_travel_button/m_button",
             "m_menu_button", "m_shop_button", "m_equivalent_button", "m_disasters_button", "m_energy_info_button",
             "m_warp_button", "m_button_power_crystals", "m_button_reality_crystals", "m_button_multipliers"}) {
        // The count is fixed because an iteration reports a single frame but launches a whole
        // game: left to choose, the library would repeat until those short times added up to its
        // minimum.
        benchmark::RegisterBenchmark((std::string("open_window/") + button).c_str(), open_window, button)
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
