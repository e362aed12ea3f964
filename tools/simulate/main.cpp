/*
 * Checks the arguments, then gives play_through one callback that passes every frame to the
 * timeline and, when a folder was named, to the sample saves. The table goes to standard output
 * and missed targets to the error stream, so the Markdown can be redirected alone.
 */
#include "playthrough.h"
#include "sample_saves.h"
#include "timeline.h"

#include <fmt/format.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velmora;

constexpr char usage[] = "Usage: velmora-simulate saver|spender [SAVES_FOLDER]\n"
                         "Plays the whole game, prints its timeline, and fails when a pacing target is missed.\n";

int simulate(crystal_habit habit, std::optional<sample_saves> saves)
{
    timeline result;
    play_through(habit, [&](const logic& model, double time) {
        result.observe(model, time);
        if (saves)
            saves->observe(model);
    });
    fmt::print("{}", result.to_markdown());
    const std::vector<std::string> missed = result.missed_targets();
    for (const std::string& target : missed)
        fmt::print(stderr, "Missed: {}\n", target);
    // Status 1 stands for a missed target as well as for an exception caught in main; wrong
    // arguments give 2.
    return missed.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty() || arguments.size() > 2 || (arguments[0] != "saver" && arguments[0] != "spender")) {
        fmt::print(stderr, usage);
        return 2;
    }
    std::optional<sample_saves> saves;
    // The program's own name is already dropped, so two arguments mean a habit and a folder.
    if (arguments.size() == 2)
        saves.emplace(arguments[1]);
    return simulate(arguments[0] == "saver" ? crystal_habit::saver : crystal_habit::spender, saves);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
