/*
 * Reads the command line into the game's options, runs the game and turns each kind of failure
 * into a message and an exit code. Handlers only fill in the options; the game is built after all
 * of them have run.
 */
#include "engine/runtime.h"
#include "game/command_line.h"
#include "game/game.h"

#include <cstdlib>
#include <iostream>

namespace {

constexpr int exit_usage = 2;

constexpr char const* usage = R"(Usage: velmora [options]

Command disasters and destroy the universe, atom by atom.

  --profile DIR    keep the saved game in DIR instead of your data folder
  --services DIR   keep the accounts, cloud saves and purchases of the local services in DIR
                   (default: services/ in the profile); profiles that share it are one player's devices
  --help           show this text
)";

} // namespace

int main(int argc, char** argv)
{
    try {
        velmora::game::options options;
        options.engine.on_screen = true;
        velmora::option_handlers const handlers{
            {"--profile", [&](auto const& folder) { options.engine.profile = folder; }},
            {"--services", [&](auto const& folder) { options.services = folder; }},
        };
        // The first entry of argv is the program's name and is skipped.
        if (!velmora::read_command_line({argv + 1, argv + argc}, handlers)) {
            std::cout << usage;
            return EXIT_SUCCESS;
        }
        // Filled in after parsing, so a folder given with --profile wins.
        if (options.engine.profile.empty())
            options.engine.profile = engine::runtime::default_profile();

        // The game is a temporary that lives until run returns and is destroyed before the exit
        // code is given.
        velmora::game(options).runtime().run();
        return EXIT_SUCCESS;
    } catch (velmora::usage_error const& error) {
        // usage_error derives from std::runtime_error, so it must be caught ahead of
        // std::exception to get its own exit code.
        std::cerr << "velmora: " << error.what() << "\nTry \"velmora --help\".\n";
        return exit_usage;
    } catch (engine::startup_error const& error) {
        std::cerr << "velmora: " << error.what() << '\n';
        // Startup errors are also shown by the engine, besides the line on the error stream.
        engine::show_startup_refusal(error.what());
        return EXIT_FAILURE;
    } catch (std::exception const& error) {
        std::cerr << "velmora: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
