#include "drive/sturdy_game.h"

#include <fmt/core.h>
#include <unistd.h>

namespace velmora {
namespace {

constexpr double seconds_per_year = 365.25 * 24 * 60 * 60;

using endurance = sturdy_game;

std::int64_t resident_bytes()
{
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return std::int64_t{resident} * sysconf(_SC_PAGESIZE);
}

TEST_F(endurance, the_clock_set_back_or_thirty_years_on_leaves_a_playable_game)
{
    set_prepared_save("mid_0");
    start_patiently();
    player().monkey(100);
    expect_sound_state("the first launch");

    // The clock of the device and of the network alike: the next launch is a year before the last.
    options.game.engine.unix_time -= static_cast<std::int64_t>(seconds_per_year);
    start_patiently();
    player().monkey(100);
    expect_sound_state("a launch a year back");

    start_patiently();
    player().away(30 * seconds_per_year);
    player().monkey(100);
    expect_sound_state("thirty years away");

    options.game.engine.unix_time += static_cast<std::int64_t>(30 * seconds_per_year);
    start_patiently();
    player().monkey(100);
    expect_sound_state("a launch thirty years on");
}

// The memory that a switch frees comes back to the system only under an allocator that does not hold on to it.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_KEEPS_FREED_MEMORY 1
#endif
#endif

TEST_F(endurance, universe_switches_leave_the_resident_memory_where_the_fifth_left_it)
{
    auto const switches = from_environment("VELMORA_SWITCHES", 12);
    set_prepared_save("mid_0");
    set_remote("show_offer_on_start", "false");
    set_remote("remaind_free_reward_sec", "100000");
    start_patiently();

    std::int64_t after_fifth = 0;
    std::set<int> visited;
    for (std::uint32_t done = 1; done <= switches; ++done) {
        ASSERT_TRUE(reach_bare_main_screen()) << engine::probe::tree();
        // The rows are the other two universes; this order visits all three.
        auto const row = fmt::format("worlds_item_controller[{}]/m_open_button", done % 3 == 0 ? 1 : 0);
        auto const from = live::common().world_index;
        player().tap("m_multivers_button");
        player().await(row);
        player().wait(0.5);
        player().tap(row);
        ASSERT_TRUE(step_until([&] { return live::common().world_index != from && on_bare_main_screen(); }))
            << "switch " << done;
        player().wait(1);
        visited.insert(live::common().world_index);
        if (done == 5)
            after_fifth = resident_bytes();
    }
    EXPECT_EQ(visited.size(), 3u);
    auto const after_last = resident_bytes();
    std::cerr << fmt::format("resident after switch 5: {:.1f} MB, after switch {}: {:.1f} MB\n", after_fifth / 1e6,
        switches, after_last / 1e6);
#ifndef VELMORA_KEEPS_FREED_MEMORY
    EXPECT_LE(static_cast<double>(after_last), 1.05 * static_cast<double>(after_fifth));
#endif
    expect_sound_state("the last switch");
}

} // namespace
} // namespace velmora
