/*
 * Drives a model through frames, with tick and m_host.play, and through absences, with
 * m_host.stay_away, and checks what it pays, reports and shows. The surroundings record reports
 * and popups, and m_runtime steps the routines that wait for a free screen, a clock or a
 * connection. Both aliases name the same fixture and merely sort the tests into two suites.
 */
#include "model/model_fixture.h"

namespace velmora {
namespace {

using frame = model_fixture;
using absence = model_fixture;

TEST_F(frame, a_cycle_started_by_hand_pays_once_on_the_frame_after_it_fills)
{
    EXPECT_TRUE(model().run(0));
    // A second start is refused while the cycle is still in progress.
    EXPECT_FALSE(model().run(0));
    tick(1.5);
    tick(1.5);
    EXPECT_EQ(world().energy, 0);
    // Ten more seconds bring a single payment of 2, since without a manager the cycle does not
    // start again. The same amount must reach all five counters.
    m_host.play(10);
    EXPECT_THAT((std::array{world().energy, world().atoms, world().lifetime_atoms, world().session_energy,
                    world().maximum_atoms_achieved}),
        testing::Each(2));
    EXPECT_FALSE(disaster(0).in_progress);
}

TEST_F(frame, a_continuous_disaster_pays_every_frame_and_feeds_the_black_hole)
{
    tunables().use_black_hole = true;
    world().num_accelerators = 1;
    set_levels(30, 0);
    hire_manager(0);
    tick(0.5);
    EXPECT_DOUBLE_EQ(world().energy, 785.4); // 600 a second x 0.5 s x 2.618.
    // The black hole receives 15 percent of the payment: 785.4 x 0.15 = 117.81.
    EXPECT_DOUBLE_EQ(world().black_hole_energy, 117.81);
    EXPECT_DOUBLE_EQ(disaster(0).timer, 0.2);
}

TEST_F(frame, a_stopped_model_only_repairs_numbers)
{
    set_levels(30, 0);
    hire_manager(0);
    const double start = m_host.time;
    // Flipping a flag stops the model in all three cases, as two of them must be true for it to
    // run and m_paused must be false. The flag is flipped back afterwards, so one gate at a time
    // is tested.
    for (bool* gate : {&m_host.connected, &model().m_can_tick, &model().m_paused}) {
        *gate = !*gate;
        // A negative balance is still raised to 0, and the hired manager earns nothing on top of
        // it.
        world().energy = -5;
        tick(1);
        EXPECT_EQ(world().energy, 0);
        *gate = !*gate;
    }
    EXPECT_EQ(m_host.time, start);
}

TEST_F(frame, feats_are_reported_once)
{
    world().energy = 1e307;
    common().num_time_travels = 10;
    common().w1_fnsh = common().w2_fnsh = true;
    set_levels(30, 10);
    m_host.play(1);
    // The matcher fixes both order and number, so a feat reported twice would fail the test.
    EXPECT_THAT(m_around.reported,
        ElementsAre("maximum 0", "achievement_time_traveler", "achievement_decillion_energy",
            "achievement_googol_energy", "achievement_researcher", "finished 0", "achievement_its_only_beginning"));
}

TEST_F(frame, the_first_equivalent_passed_is_announced_when_the_screen_is_free)
{
    m_around.popup_is_open = true;
    world().atoms = 3e6;
    m_host.play(1);
    // The announcement waits in a routine while a popup is open, so the runtime has to be stepped
    // before and after the popup closes.
    m_runtime.step();
    EXPECT_THAT(m_around.shown, IsEmpty());
    m_around.popup_is_open = false;
    m_runtime.step();
    EXPECT_THAT(m_around.shown, ElementsAre("You've destroyed the same amount of atoms as are in a pebble!"));
    EXPECT_EQ(model().get_next_equivalent().id, "a hill");
}

TEST_F(frame, waiting_routines_end_with_their_model)
{
    // The open popup holds back the announcement and the stalled clock holds back the return of
    // focus, so both are still waiting when the universe changes.
    m_around.popup_is_open = m_host.clock_is_stalled = true;
    world().atoms = 3e6;
    tick();
    model().on_lost_focus();
    model().on_focus_restored();

    enter(1);
    // Both obstacles are gone now. A routine that had outlived its model would go on here and show
    // its message.
    m_around.popup_is_open = m_host.clock_is_stalled = false;
    m_runtime.run_for(0.1);
    EXPECT_THAT(m_around.shown, IsEmpty());
}

TEST_F(frame, losing_the_connection_saves_and_asks_for_it)
{
    // The loop has to be started by hand here, and it saves nothing as long as the connection
    // lasts.
    engine::start(model().wait_internet_loop());
    m_runtime.run_for(0.1);
    EXPECT_EQ(m_host.save_count, 0);
    m_host.connected = false;
    m_runtime.step();
    EXPECT_EQ(m_host.save_count, 1);
    EXPECT_THAT(m_around.shown, ElementsAre("no connection"));
}

TEST_F(absence, is_credited_once_and_carries_the_fraction_of_a_cycle)
{
    hire_manager(0);
    disaster(0).timer = 0.5;
    tick();
    EXPECT_EQ(model().get_energy_after_time(hour), 3600);
    m_host.stay_away(hour);
    // The frame after the return adds nothing more: the energy is still the 3600 predicted above,
    // and the half-finished cycle keeps its timer.
    tick();
    EXPECT_EQ(world().energy, 3600);
    EXPECT_EQ(disaster(0).timer, 0.5);
}

TEST_F(absence, of_years_counts_more_cycles_than_an_int_holds)
{
    hire_manager(0);
    // The result of 1e10 is far above 2,147,483,647, where a 32-bit int ends.
    m_host.stay_away(1e10);
    EXPECT_EQ(world().energy, 1e10);
    EXPECT_THAT(m_around.shown, IsEmpty()); // Equivalents passed while away are not announced.
}

TEST_F(absence, pays_for_the_part_that_ran_under_a_boost)
{
    set_levels(1, 1);
    hire_manager(0);
    model().run(1);
    common().ad_watch_energy_boost = 4;
    // The gains of the two boosts are added, not multiplied, while they overlap: the speed boost
    // brings 600 seconds' worth more, and the fourfold profit brings 3 more for 100 seconds.
    world().speed_multipliers_end_time = live::now() + 600;
    world().profit_multipliers_end_time = live::now() + 100;
    m_host.stay_away(hour);
    // The managed disaster earns 3600 + 600 + 3 x 100; the other only finishes its one cycle of 200.
    EXPECT_EQ(world().energy, 4700);
    EXPECT_FALSE(disaster(1).in_progress);
    EXPECT_EQ(world().speed_multipliers_end_time, 0);
}

TEST_F(absence, credits_nothing_when_the_clock_went_back)
{
    hire_manager(0);
    m_host.stay_away(-hour);
    EXPECT_EQ(world().energy, 0);
    // The start of the absence is cleared even though nothing was paid, so the same absence cannot
    // be credited later.
    EXPECT_EQ(world().lost_focus_time, 0);
}

TEST_F(absence, survives_leaving_again_before_it_could_be_credited)
{
    hire_manager(0);
    // Without a connection the return cannot be credited yet. The second departure must then keep
    // the start of the first, so that 8 hours and 60 seconds are paid together.
    m_host.connected = false;
    m_host.stay_away(8 * hour);
    m_host.connected = true;
    m_host.stay_away(60);
    EXPECT_EQ(world().energy, 8 * hour + 60);
}

TEST_F(absence, is_not_ended_by_a_clock_that_answers_after_the_player_left_again)
{
    m_host.clock_is_stalled = true;
    m_host.stay_away(hour);
    // The player leaves while the return still waits for the clock. The late answer belongs to a
    // return that is over and must not set the model ticking.
    model().on_lost_focus();
    m_host.clock_is_stalled = false;
    m_runtime.step();
    EXPECT_FALSE(model().m_can_tick);
    model().on_focus_restored();
    EXPECT_TRUE(model().m_can_tick);
}

TEST_F(absence, opens_the_earnings_popup_only_when_it_is_worth_it_and_the_player_is_free)
{
    // Clears the popups and the pending earnings first, so one trial does not influence the next.
    const auto is_offered_after = [&](double seconds) {
        m_around.shown.clear();
        world().pending_offline_energy = 0;
        m_host.stay_away(seconds);
        return !m_around.shown.empty();
    };
    common().sessions_count = 4;
    // Without a manager nothing is earned, so there is nothing to offer.
    EXPECT_FALSE(is_offered_after(hour));
    hire_manager(0);
    EXPECT_FALSE(is_offered_after(120));
    for (bool* obstacle : {&m_around.popup_is_open, &m_around.ad_is_playing}) {
        *obstacle = true;
        EXPECT_FALSE(is_offered_after(hour));
        *obstacle = false;
    }

    EXPECT_TRUE(is_offered_after(122));
    m_host.stay_away(10); // What is still pending brings the popup back, however short the absence.
    EXPECT_EQ(world().pending_offline_energy, 132);
    EXPECT_EQ(world().pending_offline_duration, 132);

    // This switch lowers the threshold: 16 seconds are enough where 120 were too few before.
    tunables().iap_only = true;
    EXPECT_FALSE(is_offered_after(15));
    EXPECT_TRUE(is_offered_after(16));
    common().sessions_count = 3;
    EXPECT_FALSE(is_offered_after(hour));
}

} // namespace
} // namespace velmora
