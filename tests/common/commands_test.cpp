/*
 * Checks how queued commands, card animations, taps and tasks behave over time. The animations are
 * ticked by hand with fixed steps, so each expected value follows from the steps so far. The card
 * is a small scene item whose scale, rotation and sprite the commands change, and the tests read
 * those properties back.
 */
#include "common/click_proxy.h"
#include "common/commands/card_commands.h"
#include "common/commands/command_processor.h"
#include "common/commands/custom_command.h"
#include "common/tasks.h"
#include "engine/scene_fixture.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace commands;

TEST(command_processor, commands_advance_together_and_callbacks_may_push_more)
{
    command_processor processor;
    std::string trace;
    std::function<void(std::string)> push = [&](const std::string& name) {
        // The name is captured by copy because the callbacks run long after push() has returned
        // and its argument is gone. Only "a" pushes more, which keeps the chain finite.
        const auto note = [&, name](const char* step, const char* pushed_by_a) {
            trace += step + name + ' ';
            if (name == "a" && pushed_by_a)
                push(pushed_by_a);
        };
        processor.push_command(
            std::make_unique<custom_command>([=](float) { note("", nullptr); }, nullptr), [=] { note("+", "b"); },
            [=] { note("-", "c"); });
    };
    push("a");
    processor.tick(1);
    // Within one tick, "a" starts and pushes "b", which starts and runs in that same tick. The
    // finishing callbacks come after both have run, so "c", pushed by "-a", has to wait for the
    // next tick.
    EXPECT_EQ(std::exchange(trace, ""), "+a a +b b -a -b ");
    processor.tick(1);
    // A further tick adds nothing to the trace, as "c" has finished and was dropped.
    processor.tick(1);
    EXPECT_EQ(trace, "+c c -c ");
}

class cards : public scene_fixture {
protected:
    engine::image card = build(R"(MouseArea {
        width: 100; height: 100
        property string sprite
        property real scaleX: 1
        property real scaleY: 1
    })");
};

TEST_F(cards, a_size_command_finishes_one_tick_after_it_reaches_its_target)
{
    card_size_animation_command grow(card, {3, 5, 1}, 1);
    // A tick shows the progress reached before it: 0, then 0.5, then 1, which takes the scale from
    // 1 through 2 to 3. The fourth tick only ends the command.
    for (const double scale_x : {1, 2, 3, 3}) {
        EXPECT_FALSE(grow.finished());
        grow.tick(0.5f);
        EXPECT_EQ(card.get_number("scaleX"), scale_x);
    }
    EXPECT_TRUE(grow.finished());
    EXPECT_EQ(card.get_number("scaleY"), 5);
}

TEST_F(cards, the_front_appears_when_the_card_is_edge_on)
{
    const engine::sprite front{"ui/star"};
    card_side_swap_animation_command swap(card, 1, 10, front);
    swap.tick(0.5f);
    EXPECT_NE(card.get(), front);
    // The second tick shows the halfway point. The width is 0 there, so the change of sprite
    // cannot be seen.
    swap.tick(0.5f);
    EXPECT_EQ(card.get(), front);
    EXPECT_EQ(card.get_number("scaleX"), 0);
    EXPECT_EQ(card.get_number("scaleY"), 1.5);
}

TEST_F(cards, a_flight_without_duration_lands_at_once_and_ends_with_its_card)
{
    card.set_number("rotation", 90);
    card_flying_animation_command flight(card, {100, 200, 0}, 0, 10);
    // With a duration of 0 the first tick already puts the card on its target. The rotation is
    // only held to within 10 of upright, not to an exact value.
    flight.tick(1);
    EXPECT_EQ(card.get_number("y"), 200);
    EXPECT_NEAR(card.get_number("rotation"), 0, 10);
    EXPECT_FALSE(flight.finished());
    card.destroy();
    // The command must notice that its card is gone and finish, or it would stay in the queue.
    flight.tick(1);
    EXPECT_TRUE(flight.finished());
}

TEST_F(cards, a_tap_is_forwarded_but_a_drag_is_not)
{
    int clicks = 0;
    engine::attach<kaldrune2::click_proxy>(card)->on_click = [&] { ++clicks; };
    engine::probe::press({10, 10});
    engine::probe::move({60, 60});
    // The release is still inside the 100 by 100 card, so it is the distance moved that rules out
    // a click.
    engine::probe::release({60, 60});
    EXPECT_EQ(clicks, 0);
    tap(card);
    EXPECT_EQ(clicks, 1);
}

// Keeps one thread id for each run, so the size of the list is the number of runs.
struct thread_recorder : threading::task {
    void execute() override { threads.push_back(std::this_thread::get_id()); }
    std::vector<std::thread::id> threads;
};

TEST(tasks, run_once_inside_add_or_else_on_a_thread_inside_wait)
{
    for (const bool async : {false, true}) {
        const auto work = std::make_shared<thread_recorder>();
        threading::tasks runner(async);
        runner.add(work);
        // In async mode the list is still empty here because the work starts only in wait().
        EXPECT_EQ(work->threads.empty(), async);
        runner.wait();
        // A second wait() must not run the task again.
        runner.wait();
        ASSERT_EQ(work->threads.size(), 1u);
        EXPECT_EQ(work->threads[0] != std::this_thread::get_id(), async);
    }
}

} // namespace
