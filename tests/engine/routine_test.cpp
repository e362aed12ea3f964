/*
 * Runs coroutine routines on a runtime that is stepped by hand and follows them through a trace
 * string. The small routines append marks when they start, leave or resume, so one string
 * comparison shows both what ran and in which order. The tests cover the frame in which a waiter
 * resumes, stopping, exceptions, and what happens when an owner or host goes away while a routine
 * still waits.
 */
#include "common/manual_routines.h"
#include "common/routine_runner.h"
#include "engine/clock.h"
#include "engine/future.h"
#include "engine/scene_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using routines = scene_fixture;

task<int> answer_after(double seconds, std::string* trace)
{
    *trace += "<";
    // Writes its mark when the coroutine's frame goes, whether it returned or was stopped. A
    // finished run thus reads \"<>7\" and a stopped one \"<>\".
    engine::scope_guard const leaving([trace] { *trace += ">"; });
    co_await wait_seconds(seconds);
    co_return 7;
}

routine ask(double seconds, std::string* trace)
{
    // The condition already holds, and the first test expects \"<\" straight after the start, so a
    // wait that is already satisfied must not cost a frame.
    co_await wait_until([] { return true; });
    *trace += std::to_string(co_await answer_after(seconds, trace));
}

routine fail_next_frame()
{
    co_await next_frame();
    throw std::runtime_error("broken");
}

routine stop_own_handle(routine_handle const* own, std::string* trace)
{
    // Waiting a frame lets the caller store the handle first; it is assigned only after the start
    // has returned.
    co_await next_frame();
    // Stopping from within does not cut the running step short. The code goes on to the next wait,
    // where the inner routine must not start, or its \"<\" would appear in the trace.
    own->stop();
    *trace += "step finished";
    co_await ask(0, trace);
}

struct window : engine::owner {
    routine wait_for(routine inner, std::string* trace)
    {
        co_await inner;
        *trace += "resumed";
    }
    routine poll(std::string* trace)
    {
        // The condition always holds, since the string was just added to, so the wait never ends
        // by itself. Each evaluation leaves one mark and reads a member, which must not happen
        // once the owner is gone.
        co_await wait_while([this, trace] { return !(*trace += mark).empty(); });
    }
    std::string mark = ".";
};

struct host : engine::component {
    using component::component;
};

TEST_F(routines, start_at_once_and_resume_in_the_frame_their_child_ends)
{
    std::string trace;
    auto const handle = routine_runner::execute(ask(0.3, &trace));
    EXPECT_EQ(trace, "<");
    m_runtime.step(0.1);
    m_runtime.step(0.1);
    EXPECT_TRUE(handle.is_running());
    m_runtime.step(0.1);
    EXPECT_EQ(trace, "<>7");
    EXPECT_FALSE(handle.is_running());
    // A handle may be stopped after its routine has ended.
    handle.stop();
}

// Three answers in a row, each asked for once the one before has come, as a start-up asks its services.
routine ask_three_in_turn(int* answers)
{
    for (int turn = 0; turn < 3; ++turn) {
        engine::future<int> answer;
        // Each answer is requested before it is awaited and is due at once, so only the rule about
        // frames decides how soon the next turn begins.
        answer.complete_later(turn);
        *answers += co_await answer > -1 ? 1 : 0;
    }
}

TEST_F(routines, answers_that_come_at_once_take_a_frame_each_unless_they_are_answered_within_the_frame)
{
    int answers = 0;
    routine_runner::execute(ask_three_in_turn(&answers));
    m_runtime.step();
    EXPECT_EQ(answers, 1) << "a completion runs on a later frame";
    {
        // While this guard lives, one step works through both remaining turns, taking the count
        // from 1 to 3.
        auto const within = engine::answer_within_frame();
        m_runtime.step();
        EXPECT_EQ(answers, 3);
    }

    // An answer that is due later still waits for its time.
    engine::future<> later;
    later.complete_later({}, 0.5);
    auto const within = engine::answer_within_frame();
    m_runtime.step(0.1);
    EXPECT_FALSE(later.ready());
}

TEST_F(routines, timed_waits_stand_still_at_time_scale_zero)
{
    std::string trace;
    routine_runner::execute(ask(0.25, &trace));
    engine::time::set_scale(0);
    m_runtime.run_for(1);
    EXPECT_EQ(trace, "<");
    engine::time::set_scale(1);
    // The second that passed at scale zero counts for nothing, so the full quarter of a second is
    // still needed.
    m_runtime.run_for(0.25);
    EXPECT_EQ(trace, "<>7");
}

TEST_F(routines, stopping_ends_the_whole_chain_and_runs_its_guards)
{
    std::string trace;
    routine_runner::execute(ask(1, &trace)).stop();
    m_runtime.run_for(2);
    EXPECT_EQ(trace, "<>");

    trace.clear();
    routine_handle own;
    own = routine_runner::execute(stop_own_handle(&own, &trace));
    m_runtime.run_for(1);
    EXPECT_EQ(trace, "step finished");
}

TEST_F(routines, an_exception_ends_only_its_own_routine)
{
    std::string trace;
    std::vector<routine> both;
    both.push_back(fail_next_frame());
    both.push_back(ask(0.1, &trace));
    auto const all = routine_runner::execute(routine_runner::wait_all(std::move(both)));
    m_runtime.run_for(0.2);
    EXPECT_EQ(trace, "<>7");
    EXPECT_FALSE(all.is_running());
    // The broken routine is logged as a problem while its sibling finishes and the joint wait
    // ends. The problem has to be taken here, or the fixture would fail the test afterwards.
    EXPECT_THAT(take_problems(), ElementsAre(HasSubstr("broken")));
}

TEST_F(routines, a_dead_owners_frame_is_never_resumed_but_what_it_awaits_runs_on)
{
    std::string awaited;
    std::string polled;
    auto doomed = std::make_unique<window>();
    auto const handle = routine_runner::execute(doomed->wait_for(ask(0.5, &awaited), &awaited));
    routine_runner::execute(doomed->poll(&polled));
    // Both outer routines lose their owner while waiting. The inner one is a free function's and
    // finishes, but \"resumed\" must not follow it, and the poll keeps the single mark from its
    // start.
    doomed.reset();
    m_runtime.run_for(1);
    EXPECT_EQ(awaited, "<>7");
    EXPECT_EQ(polled, ".");
    EXPECT_FALSE(handle.is_running());
}

TEST_F(routines, those_started_on_a_host_start_at_once_end_with_it_and_are_awaited_together)
{
    std::string trace;
    auto const screen = engine::attach<host>(build("Item {}"));
    std::vector<routine> both;
    both.push_back(ask(0.1, &trace));
    both.push_back(ask(10, &trace));
    auto const all = routine_runner::execute(routine_extensions::wait_all(*screen, std::move(both)));
    EXPECT_EQ(trace, "<<");
    m_runtime.run_for(0.5);
    EXPECT_EQ(trace, "<<>7");
    EXPECT_TRUE(all.is_running());
    // By now the short routine is done and the long one has most of its ten seconds left.
    // Deactivating the host adds only \">\", its guard, without an answer.
    screen->set_active(false);
    m_runtime.step();
    EXPECT_EQ(trace, "<<>7>");
    EXPECT_FALSE(all.is_running());
}

TEST_F(routines, a_manual_tick_steps_every_listed_routine_again_and_a_wait_as_a_plain_one)
{
    std::vector<std::string> lines;
    engine::log::set_sink([&](engine::log::level, std::string_view line) { lines.emplace_back(line); });
    // Declared after the list that the sink writes to, so it is destroyed first and no line can
    // reach a list that has gone.
    engine::scope_guard const restore_log([] { engine::log::set_sink(nullptr); });
    manual_routines stepper;
    auto const waiting = std::make_shared<manual_routines::wait>();
    waiting->current = std::make_shared<manual_routines::routine>();
    stepper.execute(waiting);
    stepper.tick();
    stepper.tick();
    EXPECT_FALSE(waiting->move_next());
    EXPECT_NE(waiting->current_value(), nullptr);
    // The listed object is a wait, yet both ticks log it as a routine. Only the direct call on it
    // logs \"wait: step\".
    EXPECT_THAT(lines, ElementsAre(HasSubstr("routine: step"), HasSubstr("routine: step"), HasSubstr("wait: step")));
}

} // namespace
