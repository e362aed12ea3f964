/*
 * Plays a script from standard input against the game and reports through the exit code how it
 * went. main has the option handlers fill in the driver's options, then play_standard_input runs
 * the script, closes the game and gathers what went wrong. Answers go to standard output and
 * failures to standard error, so that a program reading the answers does not have to tell them
 * apart.
 */
#include "drive/driver.h"
#include "engine/log.h"
#include "game/command_line.h"

#include <charconv>
#include <cstdlib>
#include <fmt/core.h>
#include <fstream>
#include <iostream>
#include <iterator>

namespace {

using velmora::usage_error;

// Sets a mistake in the options apart from a run that failed, which returns EXIT_FAILURE.
constexpr int exit_usage = 2;
constexpr std::int64_t end_of_year_9999 = 253'402'300'799;
constexpr int largest_window_side = 8192;

constexpr char const* usage = R"(Usage: velmora-drive [options] < SCRIPT

Plays the game off screen, on stepped time.

  --profile DIR         the profile (default: a new one that is not kept)
  --services DIR        the local services' data (default: services/ in the profile)
  --time UNIX_SECONDS   where the clocks start
  --seed N              the seed of the game's and the monkey's random draws
  --save FILE           stored as the save document before the launch
  --config KEY=VALUE    a remote value; repeatable
  --size WxH            the window's size (default: 450x900)
  --unreliable PERCENT  that many of every hundred calls to the local services fail, are cancelled or answer up
                        to a minute late, drawn from the seed

Commands: wait SECONDS, await PATH, tap PATH, type PATH TEXT, away SECONDS, network on|off, monkey N,
shot FILE.png, tree, expect QUERY = VALUE
Queries:  text PATH, visible PATH, state JSON_POINTER, events
A PATH is object names joined by "/"; [n] picks the n-th visible match, from 0.
)";

template <typename Integer>
Integer parse_integer(std::string_view text, Integer least, Integer most)
{
    Integer value{};
    auto const [end, error] = std::from_chars(text.begin(), text.end(), value);
    // from_chars takes neither a leading blank nor a plus sign, and reports a number too large for
    // the type as an error. The end check refuses trailing text, such as the x in "12x".
    if (error != std::errc{} || end != text.end() || value < least || value > most)
        throw usage_error(fmt::format("\"{}\" is not a whole number from {} to {}", text, least, most));
    return value;
}

// Divides at the first separator, so "a=b=c" gives "a" and "b=c". The part before it must not be
// empty, but the part after it may be: "a=" sets an empty value.
std::pair<std::string, std::string> split(std::string const& text, char separator, std::string_view form)
{
    auto const position = text.find(separator);
    if (position == std::string::npos || position == 0)
        throw usage_error(fmt::format("\"{}\" is not of the form {}", text, form));
    return {text.substr(0, position), text.substr(position + 1)};
}

std::string read_file(std::string const& path)
{
    // Binary mode keeps every byte as it is, since the driver stores the text verbatim.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw usage_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The handlers write through references to the options, which therefore have to outlive them.
velmora::option_handlers handlers_for(drive::driver::options& options)
{
    auto& runtime = options.game.engine;
    return {
        {"--profile", [&](auto const& folder) { runtime.profile = folder; }},
        {"--services", [&](auto const& folder) { options.game.services = folder; }},
        {"--time",
            [&](auto const& time) { runtime.unix_time = parse_integer<std::int64_t>(time, 0, end_of_year_9999); }},
        {"--seed", [&](auto const& seed) { runtime.seed = parse_integer<std::uint32_t>(seed, 0, UINT32_MAX); }},
        {"--save", [&](auto const& file) { options.save = read_file(file); }},
        {"--config",
            [&](auto const& assignment) {
                auto const [key, value] = split(assignment, '=', "KEY=VALUE");
                // A key given twice keeps its last value.
                options.game.remote_values[key] = value;
            }},
        {"--unreliable",
            [&](auto const& percent) {
                constexpr int whole = 100;
                // The driver wants a share, so 25 becomes 0.25. Dividing by a double matters: in
                // whole numbers everything below 100 would give 0.
                options.unreliable_services = parse_integer<int>(percent, 0, whole) / double(whole);
            }},
        {"--size",
            [&](auto const& size) {
                auto const [width, height] = split(size, 'x', "WxH");
                // Leftovers of the split are refused here: "800x600x2" leaves "600x2" as the
                // height, which is not a whole number.
                runtime.width = parse_integer(width, 1, largest_window_side);
                runtime.height = parse_integer(height, 1, largest_window_side);
            }},
    };
}

bool play_standard_input(drive::driver::options const& options)
{
    // Constructed outside the try block, so a failed launch goes straight to main: there is no
    // driver to close yet.
    drive::driver player(options);
    std::vector<std::string> failures;
    try {
        player.play(std::cin, std::cout);
    } catch (std::exception const& error) {
        // Caught here rather than in main, so that the game is still closed and the logged
        // problems are reported along with the script's error.
        failures.emplace_back(error.what());
    }
    player.close();

    // Read after closing, so that problems logged by the closing count as well. They are listed
    // ahead of the script's error, and a single one fails the run even if every line of the script
    // succeeded.
    auto const& problems = engine::log::problems();
    failures.insert(failures.begin(), problems.begin(), problems.end());
    for (auto const& failure : failures)
        std::cerr << "velmora-drive: " << failure << '\n';
    return failures.empty();
}

} // namespace

int main(int argc, char** argv)
{
    try {
        drive::driver::options options;
        // The program's own name is left out. A false result means there is nothing to play, so
        // the usage text is printed and the exit code is that of success.
        if (!velmora::read_command_line({argv + 1, argv + argc}, handlers_for(options))) {
            std::cout << usage;
            return EXIT_SUCCESS;
        }
        return play_standard_input(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (usage_error const& error) {
        // This handler stands ahead of the general one, which has a different exit code and does
        // not point to the help.
        std::cerr << "velmora-drive: " << error.what() << "\nTry \"velmora-drive --help\".\n";
        return exit_usage;
    } catch (std::exception const& error) {
        std::cerr << "velmora-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
