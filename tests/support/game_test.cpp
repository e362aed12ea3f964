/*
 * Runs the whole game for a test through one driver at a time. A launch builds the driver from the
 * options, stepping frames then brings the game to its main scene, and quitting closes it, checks
 * the engine's list of problems and carries the clock over to the next launch. The options outlive
 * the driver, which is how a restart finds the same profile and a continuing time. Log lines
 * gather per launch and are printed only when the test has failed.
 */
#include "support/game_test.h"

#include "app/application.h"
#include "app/loading_screen.h"
#include "app/scenes.h"
#include "app/startup_screen.h"
#include "engine/clock.h"
#include "engine/preferences.h"
#include "engine/scene.h"
#include "model/context.h"
#include "model/save/save_data.h"
#include "model/save/save_data_json_serializer.h"
#include "screens/main/disasters_controller.h"

#include <algorithm>
#include <iostream>
#include <sstream>

namespace velmora {

namespace {

constexpr std::int64_t microseconds_per_second = 1'000'000;

} // namespace

game_test::game_test()
{
    options.game.engine.profile = folder.path() + "/profile";
}

void game_test::TearDown()
{
    // Quitting comes before the failure check because it can itself record a failure, and the log
    // must be printed for that one too.
    if (m_player)
        quit();
    if (!HasFailure())
        return;
    for (auto const& line : m_log)
        std::cerr << line << '\n';
}

void game_test::launch()
{
    m_log.clear();
    m_player = std::make_unique<drive::driver>(options);
    // A save is handed over once, so that a restart goes on from the profile and does not begin
    // again from the test's save.
    options.save.reset();
    engine::log::set_sink([this](auto, std::string_view line) { m_log.emplace_back(line); });
}

void game_test::reach_game()
{
    constexpr auto accept_button = "accept_privacy_and_terms_controller/m_accept_button";
    // The main screen keeps its tabs from the tutorial until its rows are built, so a test starts only after that.
    auto const is_in_game = [] {
        return engine::current_scene() == scenes::game && !startup_screen::instance && !loading_screen::instance
            && disasters_controller::instance && disasters_controller::instance->m_game_initialized;
    };

    // The wait ends on either outcome, so the scene is checked again before tapping. If it runs
    // out, the second wait still gets its own 60 seconds before the throw.
    if (step_until([&] { return is_in_game() || player().visible(accept_button); }) && !is_in_game())
        player().tap(accept_button);
    if (!step_until(is_in_game))
        throw std::runtime_error("The game scene was not reached");
}

void game_test::start()
{
    launch();
    reach_game();
}

void game_test::quit()
{
    player().close();
    EXPECT_THAT(engine::log::problems(), testing::IsEmpty());
    // Division drops the fraction of a second, and adding one keeps the next launch from starting
    // before this one ended: 5,900,000 microseconds give 5, then 6.
    options.game.engine.unix_time = engine::device_clock::unix_microseconds() / microseconds_per_second + 1;
    m_player.reset();
}

void game_test::restart(std::int64_t seconds_later)
{
    quit();
    // This must follow quit, which overwrites the time.
    options.game.engine.unix_time += seconds_later;
    start();
}

std::string game_test::play(std::string const& script)
{
    std::istringstream lines(script);
    std::ostringstream answers;
    player().play(lines, answers);
    auto text = answers.str();
    // Drops the character that ends the last answer. A script without answers gives an empty
    // string, on which pop_back is undefined.
    if (!text.empty())
        text.pop_back();
    return text;
}

bool game_test::step_until(std::function<bool()> const& condition, double limit_seconds)
{
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no game time.
    for (double elapsed = 0; !condition(); elapsed += engine::runtime::frame_seconds) {
        if (elapsed >= limit_seconds)
            return false;
        player().step();
    }
    return true;
}

drive::driver& game_test::player()
{
    if (!m_player)
        throw std::logic_error("The game has not been launched");
    return *m_player;
}

save_data& game_test::data()
{
    return app_hooks::get().document();
}

std::unique_ptr<save_data> game_test::stored()
{
    return save_data_json_serializer::deserialize(engine::preferences::get(save_data::key_name));
}

logic& game_test::model()
{
    if (!application::instance().logic)
        throw std::logic_error("There is a model only in the game scene");
    return *application::instance().logic;
}

config& game_test::tunables()
{
    return context::current().m_config;
}

int game_test::times_logged(std::string_view text) const
{
    return static_cast<int>(
        std::ranges::count_if(m_log, [text](auto const& line) { return line.find(text) != std::string::npos; }));
}

} // namespace velmora
