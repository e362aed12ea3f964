/*
 * Checks that the two kinds of window survive being shown, closed, hidden and destroyed at awkward
 * moments. The typed suite runs its tests for both kinds through sample, which counts purchases
 * and completed hidings; two of them also try both ways of showing, one whose routine ends once
 * the window is up and one that waits until it is closed. The stacked tests put windows over one
 * another and check their order, the dimming and which window a tap closes.
 */
#include "ui/centre_popup.h"
#include "ui/popup_animation.h"
#include "ui/sliding_window.h"
#include "ui/ui_fixture.h"
#include "ui/window_animators.h"

using namespace velmora;

namespace {

template <typename Base>
class sample : public Base {
public:
    using Base::Base;

    // Not a coroutine itself: it hands on the routine of open() or open_and_wait(), so the
    // bindings are made at the call, before that routine is passed to engine::start().
    routine show(bool waiting)
    {
        this->begin_showing();
        this->bind_close();
        this->bind_guarded(this->child("m_buy_button"), [this] { ++purchases; });
        return waiting ? this->open_and_wait() : this->open();
    }
    routine hide() override
    {
        co_await this->disappear();
        // Counted only after the disappearance has run to its end, so a hiding that is broken off
        // does not count.
        ++hidings;
    }
    using Base::close;

    int purchases = 0;
    int hidings = 0;
};

template <typename Base>
class window_life_cycle : public ui_fixture {
protected:
    engine::ref<sample<Base>> m_window = engine::attach<sample<Base>>(
        build_kit(std::string(std::same_as<Base, centre_popup> ? "CentrePopup" : "SlidingPanel")
            + R"({ title: "Sample"; PrimaryButton { objectName: "m_buy_button" } })"));
};

using window_kinds = testing::Types<centre_popup, sliding_window>;
TYPED_TEST_SUITE(window_life_cycle, window_kinds);

TYPED_TEST(window_life_cycle, a_close_during_the_show_animation_ends_hidden)
{
    for (bool const waiting : {false, true}) {
        auto const showing = engine::start(this->m_window->show(waiting));
        // No settle() comes before this tap: it falls in the first frames of the show animation,
        // and its close must still lead to one finished hiding per round.
        this->tap_at(this->outside);
        this->m_runtime.run_for(0.5);
        EXPECT_FALSE(showing.is_running() || this->m_window->is_active());
    }
    EXPECT_EQ(this->m_window->hidings, 2);
}

TYPED_TEST(window_life_cycle, a_showing_during_the_hide_animation_stays_up_and_works)
{
    for (bool const waiting : {false, true}) {
        auto const first = engine::start(this->m_window->show(waiting));
        this->settle();
        this->tap("m_close_button");
        // Shown again while the hide animation from the tap is still running. The first caller
        // must be released, and that hide must not fade or switch off the window that the second
        // showing brings back.
        auto const second = engine::start(this->m_window->show(waiting));
        this->settle();
        EXPECT_FALSE(first.is_running());
        ASSERT_TRUE(this->m_window->is_active());
        EXPECT_EQ(engine::probe::find("m_window").get_number("opacity"), 1);

        this->tap("m_close_button");
        this->settle();
        EXPECT_FALSE(second.is_running() || this->m_window->is_active());
    }
}

TYPED_TEST(window_life_cycle, hiding_from_outside_releases_the_waiting_caller)
{
    auto const showing = engine::start(this->m_window->show(true));
    this->settle();
    engine::start(this->m_window->hide());
    this->settle();
    EXPECT_FALSE(showing.is_running() || this->m_window->is_active());
    EXPECT_EQ(this->m_window->hidings, 1);
}

TYPED_TEST(window_life_cycle, a_stopped_caller_leaves_no_backdrop_and_a_destroyed_window_no_caller)
{
    auto showing = engine::start(this->m_window->show(true));
    this->settle();
    // Stopping the routine must turn the window off at once, since no frame runs before the check.
    showing.stop();
    EXPECT_FALSE(this->m_window->is_active());

    showing = engine::start(this->m_window->show(true));
    this->m_window->destroy();
    this->settle();
    EXPECT_FALSE(showing.is_running());
}

TYPED_TEST(window_life_cycle, a_double_tap_counts_once)
{
    engine::start(this->m_window->show(false));
    this->settle();
    this->tap("m_buy_button");
    // The second tap follows with no settle() and must be swallowed by the guard; after settle()
    // the button works again, so the guard is temporary and does not last for the whole showing.
    this->tap("m_buy_button");
    EXPECT_EQ(this->m_window->purchases, 1);
    this->settle();
    this->tap("m_buy_button");
    EXPECT_EQ(this->m_window->purchases, 2);
}

TYPED_TEST(window_life_cycle, the_backdrop_ignores_drags_and_taps_on_the_window_and_reports_itself)
{
    engine::start(this->m_window->show(false));
    this->settle();
    auto const window = engine::probe::find("m_window").bounds();
    this->tap_at({window.center().x, window.y + 30});
    // The drag begins and ends outside the window, so only its movement of 75 tells it from a tap
    // that would close the window.
    engine::probe::press(this->outside);
    engine::probe::move({80, 5});
    engine::probe::release({80, 5});
    this->settle();
    EXPECT_TRUE(this->m_window->is_open());
    EXPECT_TRUE(background_controller::any_active());

    this->tap_at(this->outside);
    this->settle();
    // The flag is lowered by hand and one frame is run: with the backdrop closed, nothing may
    // raise it again.
    background_controller::any_active() = false;
    this->m_runtime.step();
    EXPECT_FALSE(background_controller::any_active());
}

TYPED_TEST(window_life_cycle, bindings_paused_during_the_show_animation_are_live_once_it_is_up)
{
    engine::start(this->m_window->show(false));
    this->m_window->m_subscriptions.pause();
    this->settle();
    this->tap("m_buy_button");
    EXPECT_EQ(this->m_window->purchases, 1);
}

// A panel with a popup opened over it, as the game stacks its windows.
class stacked_windows : public ui_fixture {
protected:
    template <typename Base>
    engine::ref<sample<Base>> make_window(char const* kit_type)
    {
        return engine::attach<sample<Base>>(
            build_kit(std::string(kit_type) + R"({ title: "Sample"; PrimaryButton { objectName: "m_buy_button" } })"));
    }
    template <typename Window>
    static engine::object part(Window const& window, char const* name)
    {
        return window->root().child(name);
    }
    // What a caller sees in the frame in which the show animation ends.
    static routine show_and_look(engine::ref<sample<centre_popup>> popup, std::vector<double>* seen)
    {
        // The plain pointer seen is kept across this wait, so the vector must outlive the routine.
        co_await popup->show(false);
        auto const window = part(popup, "m_window");
        *seen = {part(popup, "m_background").get_number("opacity"), window.get_number("opacity"),
            window.get_number("scale")};
    }

    engine::ref<sample<sliding_window>> m_below = make_window<sliding_window>("SlidingPanel");
    engine::ref<sample<centre_popup>> m_above = make_window<centre_popup>("CentrePopup");
};

TEST_F(stacked_windows, a_popup_over_a_window_dims_as_fully_is_whole_when_up_and_its_backdrop_closes_it_alone)
{
    engine::start(m_below->show(false));
    settle();
    std::vector<double> seen;
    engine::start(show_and_look(m_above, &seen));
    m_runtime.run_for(popup_animation::show_seconds + 0.05);
    EXPECT_THAT(seen, testing::ElementsAre(1, 1, 1));
    EXPECT_DOUBLE_EQ(part(m_above, "m_background/shade").get_number("opacity"), 200.0 / 255);

    tap_at(outside);
    settle();
    EXPECT_FALSE(m_above->is_active());
    EXPECT_EQ(part(m_above, "m_window").get_number("scale"), 0);
    EXPECT_TRUE(m_below->is_open());
}

TEST_F(stacked_windows, a_fading_panel_comes_to_the_front_as_it_appears_and_stays_in_its_place_as_it_goes)
{
    auto const panel = build_kit("SlidingPanel {}");
    build_kit("SlidingPanel {}");
    auto const window = panel.child("m_window");
    auto const backdrop = engine::attach<background_controller>(panel.child("m_background"));
    panel.set_active(true);
    auto const place = [&panel] {
        auto const siblings = panel.parent().children();
        return std::ranges::find(siblings, panel) - siblings.begin();
    };
    // One more panel was built after this one, so the last place is one further on.
    auto const last = place() + 1;

    engine::start(window_animators::popup_window_appear(panel, window, backdrop));
    settle();
    EXPECT_EQ(place(), last);
    EXPECT_EQ(window.get_number("opacity"), 1);
    EXPECT_EQ(backdrop->root().get_number("fade"), backdrop->m_maximum_fade);

    // Moved to the back first, so that a disappearance that also brought the panel to the front
    // would show as a place other than 0.
    panel.set_sibling_index(0);
    engine::start(window_animators::popup_window_disappear(panel, window, backdrop));
    settle();
    EXPECT_EQ(place(), 0);
    EXPECT_EQ(window.get_number("opacity"), 0);
    EXPECT_EQ(backdrop->root().get_number("fade"), 0);
}

} // namespace
