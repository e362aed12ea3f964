/*
 * Pins down the order and lifetime rules by which streams and variables notify their subscribers.
 * The tests register callbacks through bags of subscriptions, send or write values, and compare
 * the exact list of texts that the callbacks left behind, so a lost call, an extra one and a
 * swapped pair all show. The bag given to subscribe governs when a callback is paused or
 * cancelled, and a second bag lets one subscriber rest while another listens. Time passes for
 * timed pauses and waiting routines when a test drives the runtime.
 */
#include "common/empty_stream.h"
#include "common/toggle_variable.h"
#include "common/variable.h"
#include "common/wait_stream.h"
#include "engine/log.h"
#include "engine/runtime.h"

#include <gmock/gmock.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class observables : public testing::Test {
protected:
    std::function<void(const int&)> note(const std::string& name)
    {
        // Captures the name by value because the callback outlives this call. An entry is the name
        // followed by the number, so "a" and 1 give "a1".
        return [this, name](int value) { calls.push_back(name + std::to_string(value)); };
    }

    // Declared first, so it is destroyed last, after the bags and the stream.
    engine::runtime runtime;
    std::vector<std::string> calls;
    subscriptions bag;
    subscriptions other_bag;
    stream<int> numbers;
};

TEST_F(observables, a_subscriber_gets_the_present_value_and_then_only_changes)
{
    toggle_variable sounds(true);
    sounds.subscribe(bag, note("a"));
    // The value is already true, so this write adds no entry. The toggle then delivers false,
    // which the int parameter turns into 0.
    sounds.set(true);
    sounds.toggle();
    EXPECT_THAT(calls, ElementsAre("a1", "a0"));
}

TEST_F(observables, a_text_that_holds_none_notifies_every_write_until_it_holds_one)
{
    text_variable server;
    std::vector<std::string> seen;
    server.subscribe(bag, [&](std::optional<std::string> const& value) { seen.push_back(value.value_or("(none)")); });
    // The subscription itself gives the first "(none)" and these two writes the next two. Once "a"
    // is held its repeat is dropped, and an empty text still counts as different from none.
    server.set(std::nullopt);
    server.set(std::nullopt);
    server.set("a");
    server.set("a");
    server.set(std::nullopt);
    server.set("");
    EXPECT_THAT(seen, ElementsAre("(none)", "(none)", "(none)", "a", "(none)", ""));
}

TEST_F(observables, a_copy_has_the_value_but_not_the_subscribers)
{
    variable<int> original(1);
    original.subscribe(bag, note("a"));
    variable<int> copy = original;
    // The copy has no subscribers, so writing 2 here records nothing. Assigning it back acts as a
    // write to the original, whose own subscriber stays and hears 2.
    copy.set(copy.data() + 1);
    EXPECT_THAT(calls, ElementsAre("a1"));
    original = copy;
    EXPECT_THAT(calls, ElementsAre("a1", "a2"));
}

TEST_F(observables, a_resumed_subscriber_comes_last_and_has_missed_what_was_sent)
{
    numbers.subscribe(bag, note("a"));
    numbers.subscribe(other_bag, note("b"));
    numbers.send(1);
    bag.pause();
    numbers.send(2);
    bag.start();
    // A second start must not subscribe again, or 3 would reach "a" twice.
    bag.start();
    numbers.send(3);
    EXPECT_THAT(calls, ElementsAre("a1", "b1", "b2", "b3", "a3"));
}

TEST_F(observables, a_write_from_a_callback_is_delivered_before_the_outer_value)
{
    variable<int> value;
    // Subscribing delivers 0, and writing 0 back changes nothing, which ends the recursion. On 1
    // it writes 2, and that whole delivery runs before "b" is told of 1, so the last number "b"
    // hears is not the value held.
    value.subscribe(bag, [&](int now) { value.set(now == 1 ? 2 : now); });
    value.subscribe(bag, note("b"));
    value.set(1);
    EXPECT_THAT(calls, ElementsAre("b0", "b2", "b1"));
    EXPECT_EQ(value.data(), 2);
}

TEST_F(observables, a_delivery_reaches_those_subscribed_when_it_began_unless_their_owner_is_gone)
{
    std::optional<subscriptions> doomed(std::in_place);
    // Runs first in the delivery of 1. Cancelling the bag does not stop "cancelled" from getting
    // this number, destroying the other owner does silence "destroyed", and "added" came too late
    // and starts with 2.
    numbers.subscribe(bag, [&] {
        bag.cancel();
        doomed.reset();
        numbers.subscribe(other_bag, note("added"));
    });
    numbers.subscribe(bag, note("cancelled"));
    numbers.subscribe(*doomed, note("destroyed"));
    numbers.send(1);
    numbers.send(2);
    EXPECT_THAT(calls, ElementsAre("cancelled1", "added2"));
}

TEST_F(observables, a_failing_subscriber_ends_the_delivery_but_the_value_stays_written)
{
    variable<int> value;
    value.subscribe(bag, [](int now) {
        // Zero must pass, because subscribing delivers the present value at once.
        if (now != 0)
            throw std::runtime_error("refused");
    });
    value.subscribe(bag, note("b"));
    EXPECT_THROW(value.set(5), std::runtime_error);
    EXPECT_EQ(value.data(), 5);
    EXPECT_THAT(calls, ElementsAre("b0"));
}

TEST_F(observables, the_first_of_two_timed_pauses_resumes_the_bag)
{
    numbers.subscribe(bag, note("a"));
    bag.pause_for_seconds(0.25f);
    runtime.run_for(0.2);
    // The first pause ends at 0.25 s and this one would end at 0.45 s. The number 2 is sent at 0.3
    // s and arrives, so the earlier timer wins; the 1 sent at 0.2 s is lost.
    bag.pause_for_seconds(0.25f);
    numbers.send(1);
    runtime.run_for(0.1);
    numbers.send(2);
    EXPECT_THAT(calls, ElementsAre("a2"));
}

TEST_F(observables, a_timed_pause_may_outlive_its_bag_or_its_source)
{
    {
        subscriptions short_lived_bag;
        empty_stream short_lived_stream;
        // The second argument runs when the subscription is stopped. The pause below does that,
        // and destroying the paused bag must not do it again, hence a single "stopped".
        short_lived_bag.add(subscription(nullptr, [this] { calls.push_back("stopped"); }));
        numbers.subscribe(short_lived_bag, note("a"));
        short_lived_stream.subscribe(bag, note("b"));
        short_lived_bag.pause_for_seconds(0.25f);
        bag.pause_for_seconds(0.25f);
    }
    // Both pauses run out in here, one after its bag is gone and the other after its stream is
    // gone. Neither may revive a subscriber or log a problem.
    runtime.run_for(0.5);
    numbers.send(1);
    EXPECT_THAT(calls, ElementsAre("stopped"));
    EXPECT_THAT(engine::log::problems(), IsEmpty());
}

TEST_F(observables, changing_a_bag_during_its_own_walk_is_an_error)
{
    // Pausing walks the bag and runs this stop action, which changes the bag being walked. The
    // exception ends the walk before the next subscription, so that one stays attached and still
    // receives 1.
    bag.add(subscription(nullptr, [this] { bag.add(subscription(nullptr, nullptr)); }));
    numbers.subscribe(bag, note("unvisited"));
    EXPECT_THROW(bag.pause(), std::logic_error);
    numbers.send(1);
    EXPECT_THAT(calls, ElementsAre("unvisited1"));

    other_bag.add(subscription(nullptr, [this] { other_bag.cancel(); }));
    EXPECT_THROW(other_bag.cancel(), std::logic_error);
}

// The action is taken by value so that the coroutine keeps its own copy while suspended. The
// stream is only pointed at and must outlive the wait.
engine::routine wait_for(stream<int>* source, std::function<void(const int&)> action)
{
    co_await wait_stream<int>(*source, action);
}

TEST_F(observables, a_stream_wait_takes_one_send_and_detaches_when_its_routine_is_stopped)
{
    const auto waiting = engine::start(wait_for(&numbers, note("a")));
    engine::start(wait_for(&numbers, note("stopped"))).stop();
    runtime.step();
    EXPECT_TRUE(waiting.is_running());
    numbers.send(1);
    // Reaches no one: the first wait was used up by 1, and the other routine was stopped before
    // anything was sent.
    numbers.send(2);
    runtime.step();
    EXPECT_FALSE(waiting.is_running());
    EXPECT_THAT(calls, ElementsAre("a1"));
}

} // namespace
