#include "drive/sturdy_game.h"

#include <array>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

// Random play from many starting points, with the services failing at random. The environment can make it longer:
// VELMORA_MONKEY_RUNS (launches), VELMORA_MONKEY_ACTIONS (actions in each) and VELMORA_MONKEY_FIRST_SEED.

namespace velmora {
namespace {

using remote_values = std::map<std::string, std::string>;

// A fresh profile and each prepared save, in turn.
constexpr std::array<char const*, 9> saves{
    "", "early", "mid_0", "mid_1", "mid_2", "late", "finished_0", "finished_1", "finished_2"};

// What is off by default: the documented set of features, the variant without ads, and the developer's panel.
std::vector<remote_values> switch_sets()
{
    remote_values documented;
    auto const features = nlohmann::json::parse(read_text_file(VELMORA_SOURCE_DIR "/docs/remote_config.json"));
    for (auto const& [key, value] : features.items())
        documented[key] = value.dump();
    return {{}, documented, {{"iap_only", "true"}, {"use_interstitial_ads", "true"}, {"use_game_events", "true"}},
        {{"developer_build", "true"}, {"show_log", "true"}, {"fixed_dark_energy", "true"}}};
}

using monkey = sturdy_game;

TEST_F(monkey, random_play_with_failing_services_leaves_a_sound_game_and_save)
{
    auto const runs = from_environment("VELMORA_MONKEY_RUNS", 9);
    auto const actions = from_environment("VELMORA_MONKEY_ACTIONS", 200);
    auto const first_seed = from_environment("VELMORA_MONKEY_FIRST_SEED", 1);
    auto const switches = switch_sets();
    constexpr double unreliable_share = 0.2;

    for (auto seed = first_seed; seed < first_seed + runs; ++seed) {
        auto const save = saves.at(seed % saves.size());
        auto const& remote = switches.at(seed % switches.size());
        auto const run = fmt::format("seed {} from \"{}\" with {} remote values", seed, save, remote.size());
        std::cerr << run << '\n';

        options.game.engine.profile = fmt::format("{}/profile_{}", folder.path(), seed);
        options.game.engine.seed = seed;
        options.game.remote_values = remote;
        options.unreliable_services = unreliable_share;
        if (*save)
            set_prepared_save(save);
        try {
            start_patiently();
            player().monkey(actions);
            local().calls().misbehave_at_random(0, seed);
            expect_sound_state(run);
        } catch (std::exception const& error) {
            ADD_FAILURE() << run << ": " << error.what();
            quit();
        }
    }
}

} // namespace
} // namespace velmora
