/*
 * Exercises scenes, components, input, tweens, layouts, sprites and text markup, mostly through
 * small layouts written inline and a runtime stepped by hand. Components are attached to built
 * layouts and then shown, hidden, tapped or destroyed, while trace strings, properties and the
 * list of logged problems tell what happened. Expected problems are taken within the test, since
 * the fixture fails on leftovers. The markup test at the end needs no runtime.
 */
#include "common/ui_bindings.h"
#include "engine/input.h"
#include "engine/preferences.h"
#include "engine/scene_fixture.h"
#include "engine/texts.h"
#include "engine/tween.h"

#include <chrono>
#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using scenes = scene_fixture;

constexpr auto panel = R"(Item {
    objectName: "panel"; anchors.fill: parent
    Text { objectName: "m_label"; width: parent.width; textFormat: Text.StyledText }
    MouseArea { objectName: "m_button"; property bool interactable: true; y: 100; width: parent.width; height: 50 }
})";

// Writes each callback with its rank into a string that it does not own. The string has to outlive
// the last callback, including the one for being disabled.
struct recorder : engine::component {
    recorder(engine::object root, std::string* trace, int rank)
        : component(std::move(root))
        , trace(trace)
        , rank(rank)
    {
    }
    void note(char const* event) const { *trace += event + std::to_string(rank) + ' '; }
    void on_create() override { note("create"); }
    void on_enable() override { note("enable"); }
    void on_disable() override { note("disable"); }
    void on_start() override { note("start"); }
    void on_frame() override { note("frame"); }
    void on_late_frame() override { note("late"); }
    // The rank doubles as the explicit order, so the digits in the trace show directly whether
    // that order was kept.
    int order() const override { return rank; }

    std::string* trace;
    int rank;
};

struct busy_screen : engine::component {
    using component::component;
    routine wait_for_tap()
    {
        auto const busy = engine::hold_flag(is_busy);
        co_await wait_button(button);
        label.set("tapped");
    }
    // The frame belongs to the component, so it must not be resumed after the component has died.
    // Reaching the line after the wait is itself the failure.
    routine await(routine inner)
    {
        auto const busy = engine::hold_flag(is_busy);
        co_await inner;
        ADD_FAILURE() << "resumed after its scene had gone";
    }

    // The parts are looked up while the component is being constructed, so attaching it to a
    // layout without them throws. The label comes first and is therefore the name that such an
    // error reports.
    engine::text label = child("m_label");
    engine::button button = child("m_button");
    subscriptions bag;
    bool is_busy = false;
};

routine switch_scene(bool* has_ended)
{
    co_await engine::load_scene("empty");
    co_await wait_seconds(0.5);
    *has_ended = true;
}

TEST_F(scenes, callbacks_follow_activity_and_explicit_order)
{
    std::string trace;
    auto const holder = build("Item { visible: false }");
    // Attached in the order 2, 1 so that order of creation cannot pass for explicit order.
    engine::attach<recorder>(build("Item {}", holder), &trace, 2);
    engine::attach<recorder>(build("Item {}", holder), &trace, 1);
    m_runtime.step();
    EXPECT_EQ(trace, "");
    holder.set_active(true);
    // Under a hidden parent nothing is called, not even creation. Activating the parent then calls
    // create and enable for one component before the next, and does so at once, without a step.
    EXPECT_EQ(std::exchange(trace, ""), "create1 enable1 create2 enable2 ");
    m_runtime.step();
    holder.set_active(false);
    m_runtime.step();
    // Within a frame each phase runs for both components before the next phase begins. The step
    // after the deactivation adds nothing.
    EXPECT_EQ(trace, "start1 start2 frame1 frame2 late1 late2 disable1 disable2 ");
    // The child keeps its own active state even though its parent is switched off.
    EXPECT_TRUE(holder.children()[0].active_self());
}

// A layout shows and hides its parts by itself too, and hiding a parent hides what is inside it.
TEST_F(scenes, callbacks_follow_a_layout_that_hides_a_component_by_itself)
{
    std::string trace;
    auto const holder = build("Item { property bool shown: true; visible: shown }");
    auto const host = build("Item {}", holder);
    engine::attach<recorder>(host, &trace, 1);
    m_runtime.step();
    // Create and start come only here; showing the layout again later repeats enable and the frame
    // callbacks but neither of these.
    EXPECT_EQ(std::exchange(trace, ""), "create1 enable1 start1 frame1 late1 ");

    holder.set_bool("shown", false);
    m_runtime.step();
    holder.set_bool("shown", true);
    m_runtime.step();
    // Hidden again, so that nothing calls the recorder once the trace has gone.
    holder.set_bool("shown", false);
    m_runtime.step();
    EXPECT_EQ(trace, "disable1 enable1 frame1 late1 disable1 ");
}

TEST_F(scenes, own_routines_end_on_deactivation_and_the_runners_do_not)
{
    auto const screen = engine::attach<busy_screen>(build(panel));
    auto const own = screen->start_routine(screen->wait_for_tap());
    // The same coroutine runs twice, once bound to the component and once on the global runner.
    // Only the second survives the deactivation and can still answer the tap.
    auto const global = routine_runner::execute(screen->wait_for_tap());
    screen->set_active(false);
    EXPECT_FALSE(own.is_running());
    screen->set_active(true);
    tap(screen->button);
    EXPECT_FALSE(global.is_running());
    EXPECT_EQ(engine::probe::text_of(screen->label), "tapped");
}

TEST_F(scenes, a_scene_can_go_while_everything_still_refers_to_it)
{
    engine::define_scene("empty", [](engine::object const&) {});
    auto const screen = engine::attach<busy_screen>(build(panel));
    // A second panel inside the first means that a nested layout has to go along with its parent.
    build(panel, screen->root());
    auto const label = screen->label;
    auto const waiting = routine_runner::execute(screen->wait_for_tap());
    // Each round takes 5 ms and the tween repeats, so it is still running when its target
    // disappears.
    engine::sequence(label).to("rotation", 2, 0.005).play(engine::looping::incremental);
    subscriptions outliving;
    // One bag dies with the screen and the other lives on in the test. Both have a pause that ends
    // within the second run below, so its end must cope with a button that has gone.
    for (auto* bag : {&screen->bag, &outliving}) {
        button_extensions::on_click(screen->button, *bag, [] {});
        bag->pause_for_seconds(0.25);
    }
    engine::post(screen->guard([] { ADD_FAILURE() << "completion reached a dead screen"; }), 0.2);
    bool has_switched = false;
    // The wait belongs to the screen that the scene change removes, while the inner routine
    // belongs to no component and has to finish its half second.
    routine_runner::execute(screen->await(switch_scene(&has_switched)));

    m_runtime.run_for(1);
    EXPECT_TRUE(has_switched);
    EXPECT_FALSE(waiting.is_running());
    EXPECT_FALSE(screen);
    // Using the component through its dead handle throws, whereas setting text through the label's
    // handle is silently without effect.
    EXPECT_THROW(screen->destroy(), std::runtime_error);
    label.set("nobody reads this");
    EXPECT_FALSE(label);
}

TEST_F(scenes, a_button_can_destroy_itself_in_its_own_handler)
{
    auto const screen = engine::attach<busy_screen>(build(panel));
    int clicks = 0;
    // The handler drops its own subscription and its component while it is running, then still
    // writes to the component and to a captured variable. Both the component and the handler have
    // to stay in memory until it returns.
    button_extensions::on_click(screen->button, screen->bag, [&, self = screen.get()] {
        self->bag.cancel();
        self->destroy();
        self->is_busy = ++clicks;
    });
    tap(screen->button);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(engine::scene_root().children().empty());
}

TEST_F(scenes, taps_reach_the_topmost_interactable_button_and_always_touch_zero)
{
    engine::button const lower = build(panel).child("m_button");
    // Built later in the same place, so it covers the first. A tap aimed at the centre of the
    // lower one therefore presses on both.
    engine::button const upper = build(panel).child("m_button");
    std::string trace;
    subscriptions bag;
    button_extensions::on_click(lower, bag, [&] { trace += "lower "; });
    button_extensions::on_click(upper, bag, [&] { trace += "upper "; });
    tap(lower);
    upper.set_interactable(false);
    tap(lower);
    // The touch is recorded under index zero whether or not a handler ran.
    EXPECT_EQ(engine::input::touches().at(0).state, engine::input::phase::ended);
    lower.parent().bring_to_front();
    tap(lower);
    bag.pause();
    tap(lower);
    // Of the two taps before the pause only one reaches the lower button. A disabled button in
    // front takes the tap without passing it on; the lower one answers after it has been brought
    // to the front.
    EXPECT_EQ(trace, "upper lower ");
}

TEST_F(scenes, a_missing_name_is_reported_with_its_layout)
{
    EXPECT_THAT([&] { engine::attach<busy_screen>(build("Item {}")); },
        testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("inline_1"), HasSubstr("m_label"))));
}

TEST_F(scenes, tweens_ease_loop_and_stop_where_they_are_killed)
{
    auto const item = build("Item { property var clips: ({show: 2}); property string clip; property real progress }");
    engine::tween(item, "x", 100, 1);
    // Moved after the tween was made but before the first step, to show that the start is read
    // late. The expected 80 is three quarters of the way from 20 to 100; the same easing from 0
    // would give 75, and a linear one from 20 would give 60.
    item.set_number("x", 20);
    engine::sequence(item).to("y", 2, 0.005, engine::ease::linear).play(engine::looping::incremental);
    m_runtime.step(0.5);
    engine::kill_tweens(item);
    m_runtime.step(0.5);
    EXPECT_NEAR(item.get_number("x"), 80, 1e-6);
    // One step of 0.5 s spans 100 rounds of 5 ms, and each adds 2, which makes 200. The second
    // step adds nothing because the tweens were killed.
    EXPECT_NEAR(item.get_number("y"), 200, 1e-6);

    engine::animator const animator = item;
    EXPECT_EQ(animator.clip_length("hide"), -1);
    animator.play("show");
    m_runtime.step(0.5);
    // The clip lasts 2 s, so half a second is a quarter of it. A clip that the layout does not
    // list has the length -1.
    EXPECT_NEAR(item.get_number("progress"), 0.25, 1e-6);
}

TEST_F(scenes, a_layouts_own_animations_run_on_stepped_time)
{
    // Time passes before the layout exists. An animation timed from the start of the runtime would
    // already stand at 100 instead of near 50.
    m_runtime.run_for(1);
    auto const item = build("Item { NumberAnimation on x { from: 0; to: 100; duration: 1000 } }");
    m_runtime.run_for(0.5);
    EXPECT_NEAR(item.get_number("x"), 50, 5);
}

// The singletons that a layout reads are the runtime's own, so that what the program sets reaches every layout.
TEST_F(scenes, layouts_read_the_stage_and_the_texts_that_the_program_sets)
{
    engine::set_text_source([](std::string const& key) { return "one " + key; });
    auto const item = build(R"(Item {
        property string world: Stage.world + " " + Stage.accent
        property string text: Strings.current.get("KEY")
    })");
    engine::set_stage_world(2);
    engine::set_stage_accent(engine::color::from_rgb(0x102030));
    // Replaced after the layout has read its text, so the new text appears only if the refresh
    // makes the binding read again.
    engine::set_text_source([](std::string const& key) { return "two " + key; });
    engine::refresh_texts();
    EXPECT_EQ(item.get_string("world"), "2 #102030");
    EXPECT_EQ(item.get_string("text"), "two KEY");
}

TEST_F(scenes, layout_warnings_and_missing_sprites_are_problems)
{
    build(R"(Image { source: Sprites.url("ui/no_such_thing") })");
    build("Item { property int broken: parent.nothing.there }");
    engine::probe::draw();
    EXPECT_THAT(take_problems(), ElementsAre(HasSubstr("missing sprite"), HasSubstr("TypeError")));
}

TEST_F(scenes, pictures_drawn_on_a_worker_thread_are_in_the_screenshot_and_missing_ones_are_problems)
{
    // Draws the same picture with the image loaded either way and returns the bytes of the
    // screenshot, which have to be identical. The flag is part of the file name, so the two shots
    // do not overwrite each other.
    auto const shot_of = [&](bool asynchronous) {
        auto const picture = build(fmt::format(R"(Rectangle {{
            width: 450; height: 900; color: "black"
            Image {{ width: 400; height: 180; asynchronous: {}; source: Sprites.url("worlds/0/preview") }}
        }})",
            asynchronous));
        auto const file = fmt::format("{}picture_{}.png", testing::TempDir(), asynchronous);
        EXPECT_TRUE(engine::probe::screenshot(file));
        picture.destroy();
        // Lets the destruction take effect, so that the first picture is not still in the scene
        // for the second shot.
        m_runtime.step();
        std::ostringstream content;
        content << std::ifstream(file, std::ios::binary).rdbuf();
        return std::move(content).str();
    };
    // Compared as a plain truth value, so that a failure does not print two binary files.
    EXPECT_TRUE(shot_of(true) == shot_of(false)) << "the picture drawn on a worker thread is not in the screenshot";

    build(R"(Image { asynchronous: true; source: Sprites.url("ui/no_such_thing") })");
    for (int frame = 0; frame < 1000 && engine::log::problems().empty(); ++frame) {
        // The worker thread runs in real time, which stepping does not advance. The loop waits up
        // to about a second and ends as soon as a problem is logged.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        m_runtime.step();
    }
    EXPECT_THAT(take_problems(), ElementsAre(HasSubstr("missing sprite: ui/no_such_thing")));
}

// A launch draws ahead what the one before asked for first. The list lies in the profile, where anyone may edit it:
// what does not exist or lies outside the sprites is passed over without a fault.
TEST_F(scenes, the_pictures_asked_for_first_are_remembered_and_a_hostile_list_draws_nothing_else)
{
    constexpr auto key = "velmora_first_sprites";
    // Each line should read width, height, name. The bad ones fail in different ways: no such
    // sprite, a path leading upwards, a negative width, a huge width, an absolute path, no numbers
    // and no name. None may be logged as a problem, or the fixture would fail the test.
    engine::preferences::set(key,
        "40 40 ui/close\n40 40 ui/no_such_thing\n40 40 ../../CMakeLists\n-3 9 ui/close\n"
        "99999 4 ui/info\n40 40 /etc/passwd\nnot a line\n12 12");
    build(R"(Image { width: 30; height: 30; sourceSize: Qt.size(30, 30); source: Sprites.url("ui/info") })");
    m_runtime.run_for(0.5);
    m_runtime.close();

    // The stored list is replaced by what this run asked for. The valid entry from the old list is
    // gone too, since no layout here requested it.
    EXPECT_EQ(engine::preferences::get(key), "30 30 ui/info\n");
}

TEST_F(scenes, a_text_that_cannot_shrink_into_its_box_is_found)
{
    build(R"(Item {
        objectName: "row"
        Text { objectName: "fits"; width: 200; text: "Wildfire"; font.pixelSize: 16 }
        Text {
            objectName: "shrinks"; width: 60; text: "septennonagintillion"; font.pixelSize: 16
            fontSizeMode: Text.HorizontalFit; minimumPixelSize: 4
        }
        Text {
            objectName: "too_wide"; width: 60; text: "septennonagintillion"; font.pixelSize: 16
            fontSizeMode: Text.HorizontalFit; minimumPixelSize: 12
        }
        Text { objectName: "too_tall"; width: 60; height: 20; text: "one two three four"; wrapMode: Text.Wrap }
        Text { objectName: "elided"; width: 60; text: "septennonagintillion"; elide: Text.ElideRight }
        Text { width: 10; text: "hidden"; visible: false }
    })");
    // Shrinking to 4 pixels is enough for one text, but a lower limit of 12 is not. Wrapping into
    // too little height and eliding count as overflow as well, while the invisible text is passed
    // over.
    EXPECT_THAT(engine::probe::overflowing_texts(),
        ElementsAre("row/too_wide \"septennonagintillion\"", "row/too_tall \"one two three four\"",
            "row/elided \"septennonagintillion\""));
}

TEST(rich_text, only_the_games_own_tags_are_markup)
{
    // Colours move their alpha from the end to the front, so #11223344 becomes #44112233, and
    // without alpha FF is put in front. Tags with a colour name or a sprite path leading upwards
    // are escaped like ordinary text, and a trailing line break is dropped.
    std::pair<char const*, char const*> const cases[] = {
        {"a < b & <img src=\"x\">\nc", "a &lt; b &amp; &lt;img src=\"x\"&gt;<br>c"},
        {"<color=#00FF00>a</color>", "<font color=\"#FF00FF00\">a</font>"},
        {"<color=\"#11223344\">", "<font color=\"#44112233\">"},
        {"<color=red><sprite=\"../x\">", "&lt;color=red&gt;&lt;sprite=\"../x\"&gt;"},
        {"2 /\u00a0sec", "2 /&nbsp;sec"},
        {"one\ntwo\n", "one<br>two"},
    };
    for (auto const& [rich, styled] : cases)
        EXPECT_EQ(engine::to_styled_text(rich, 16), styled);
    // The way back to plain text drops the sprite and bold tags but turns the escaped sign into
    // \"<\" again.
    EXPECT_EQ(
        engine::to_plain_text(engine::to_styled_text("<sprite=\"energy\" color=#00C0F5>1 < <b>2</b>", 16)), "1 < 2");
}

} // namespace
