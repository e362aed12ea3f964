/*
 * Drives single widgets through taps and stepped frames and checks what they show and report.
 * Tests build a small piece of QML or make a component, find the parts by name, act on them and
 * run frames before looking. Expected positions follow from the sizes given to the widgets and
 * from a stage 450 wide and 900 high.
 */
#include "common/ui_bindings.h"
#include "engine/device.h"
#include "model/headless_host.h"
#include "model/live.h"
#include "screens/widgets/number_components.h"
#include "ui/click_filter_helper.h"
#include "ui/hand.h"
#include "ui/number_with_name_ui_controller.h"
#include "ui/scroll_to_selected.h"
#include "ui/tab_button_controller.h"
#include "ui/tint.h"
#include "ui/ui_block.h"
#include "ui/ui_fixture.h"

#include <fstream>
#include <sstream>

using namespace velmora;

namespace {

using widgets = ui_fixture;

routine wait_for_release()
{
    co_await ui_hooks::get().input_events().wait<events::end_touch_event>();
}

TEST_F(widgets, the_gallery_and_the_covers_draw_without_warnings_in_every_universe)
{
    std::stringstream gallery;
    gallery << std::ifstream(VELMORA_SOURCE_DIR "/tests/ui/gallery.qml").rdbuf();
    build(gallery.str());
    make<ui_block>()->show();
    make<loading_indicator>()->show();
    engine::start(make<tint>()->show(0.1));
    for (int const world : {0, 1, 2, 100}) {
        engine::set_stage_world(world);
        settle();
        engine::probe::draw();
    }
}

TEST_F(widgets, a_wait_for_a_touch_counts_only_later_touches)
{
    tap_at(outside);
    auto const waiting = engine::start(wait_for_release());
    engine::probe::press(outside);
    settle();
    EXPECT_TRUE(waiting.is_running());
    engine::probe::release(outside);
    settle();
    EXPECT_FALSE(waiting.is_running());
}

TEST_F(widgets, the_name_of_a_magnitude_has_its_own_line_except_in_scientific_notation)
{
    auto const number = engine::attach<number_with_name_ui_controller>(build_kit("NumberWithName {}"));
    struct example {
        double value;
        bool scientific;
        char const* number;
        char const* name;
    };
    // 1,234,567 is 1.234567 million, shown rounded as 1.235; 123,456 is below a million and is
    // written out, so its name stays empty.
    for (auto const& each : {example{123456, false, "123,456", ""}, example{1234567, false, "1.235", "million"},
             example{1234567, true, "1.235 E6", ""}}) {
        m_scientific = each.scientific;
        number->set_big_number(each.value);
        EXPECT_EQ(text("m_number"), each.number);
        EXPECT_EQ(text("m_name"), each.name);
    }
}

TEST_F(widgets, live_numbers_follow_the_save_document)
{
    headless_host host;
    host.enter_world(0);
    register_number_components();
    build_kit(R"(Stack {
        LiveAmount { objectName: "atoms"; source: "atoms" }
        BalancePill { objectName: "crystals"; source: "mind_crystals" }
        GlobalValue { objectName: "multiplier"; source: "permanent_multiplier" }
    })");
    EXPECT_EQ(text("multiplier"), "x1");

    // Only the label built after this line uses the old format; the first keeps the new one,
    // though both take the new amount in the same step below. So 1234.9 is cut to 1,234 in one and
    // rounded to 1.235*10^3 in the other.
    m_new_format = false;
    build_kit(R"(LiveAmount { objectName: "old_atoms"; source: "atoms" })");
    live::world().atoms = 1234.9;
    live::world().permanent_multipliers = 2.5;
    live::common().crystals = 12345;
    m_runtime.step();
    EXPECT_EQ(text("atoms/m_value"), "1,234 ");
    EXPECT_EQ(text("old_atoms/m_value") + "^" + text("old_atoms/m_power"), "1.235*10^3");
    EXPECT_THAT(text("crystals"), testing::EndsWith("12345"));
    EXPECT_EQ(text("multiplier"), "x2.5");
}

TEST_F(widgets, a_tab_shows_its_page_and_reports_before_the_others)
{
    auto const root = build_kit(R"(Stack {
        TabBar { TabButton { objectName: "a"; page: first } TabButton { objectName: "b"; page: second } }
        Item { id: first; objectName: "page_a" }
        Item { id: second; objectName: "page_b" }
    })");
    subscriptions bag;
    std::string reports;
    for (std::string const name : {"a", "b"}) {
        engine::attach<tab_button_controller>(root.child(name))->subscribe(bag, [&reports, name](bool on) {
            reports += name + (on ? "+" : "-");
        });
    }
    tap("b");
    // Subscribing reports nothing by itself, so the string holds just the two changes made by the
    // tap: b switched on first, then a off.
    EXPECT_EQ(reports, "b+a-");
    EXPECT_TRUE(visible("page_b") && !visible("page_a"));
}

TEST_F(widgets, a_list_glides_to_a_row_and_stops_even_when_it_cannot_scroll)
{
    auto const list = engine::attach<scroll_to_selected>(
        build_kit("ScrollList { width: 200; height: 300; Repeater { model: 10; Panel { height: 100 } } }"));
    auto const rows = list->m_view.content().children();
    EXPECT_TRUE(list->is_object_hidden_down(rows[2], 0));
    EXPECT_TRUE(list->is_object_visible(rows[2], 50));
    EXPECT_FALSE(list->is_object_hidden(list->root(), 0));

    // Each frame covers the same share of what is left, and the last step stands: it is not rounded onto the row.
    list->move_to(rows[5]);
    double const target = rows[5].get_number("y");
    double const share = 10 * engine::runtime::frame_seconds;
    // Here left is the distance before the step and left * (1 - share) the one expected after it,
    // which becomes left for the next round. With a share of 1/6, 600 left would become 500 and
    // then about 417.
    for (double left = target; !list->is_stopped(); left *= 1 - share) {
        m_runtime.step();
        EXPECT_NEAR(target - list->m_view.offset(), left * (1 - share), 1e-6);
    }
    EXPECT_NE(list->m_view.offset(), target);
    EXPECT_NEAR(list->m_view.offset(), target, 0.005 * list->m_view.maximum_offset());
    EXPECT_TRUE(list->is_object_visible(rows[5], 0) && list->is_object_hidden_up(rows[4], 0));

    // The ten rows of 100 no longer fill a view of 2000, so there is nothing to scroll; the move
    // must still come to a stop, here within one frame.
    list->root().set_number("height", 2000);
    list->move_to(rows[0]);
    m_runtime.step();
    EXPECT_TRUE(list->is_stopped());
    EXPECT_EQ(list->m_view.offset(), 0);
}

TEST_F(widgets, the_filter_lets_through_only_taps_on_an_acceptable_and_interactable_button)
{
    auto const root = build_kit(R"(Item {
        anchors.fill: parent
        Stack { PrimaryButton { objectName: "wanted" } PrimaryButton { objectName: "other" } }
        ClickFilter { objectName: "filter" }
    })");
    std::string clicks;
    for (std::string const name : {"wanted", "other"})
        button_extensions::listen(root.child(name), [&clicks, name] { clicks += name; });
    // Four taps leave one click: the first comes before any button is accepted, the second is on
    // the other button, the third counts, and the last meets a button that is no longer
    // interactable.
    tap("wanted");
    engine::find_component<click_filter_helper>(root.child("filter"))->m_acceptable_object = root.child("wanted");
    tap("other");
    tap("wanted");
    engine::button(root.child("wanted")).set_interactable(false);
    tap("wanted");
    EXPECT_EQ(clicks, "wanted");
}

TEST_F(widgets, a_countdown_covers_its_button_anew_at_every_showing)
{
    auto const root = build_kit(R"(Item {
        PrimaryButton { id: button; objectName: "button" }
        CountdownCover { anchors.fill: button }
    })");
    int clicks = 0;
    button_extensions::listen(root.child("button"), [&] { ++clicks; });
    for (int const expected : {1, 2}) {
        EXPECT_EQ(text("m_counter_text"), "3");
        // After 2.5 of 3 seconds half a second is left, shown rounded up as 1, and the cover still
        // takes the tap; 0.6 seconds later it is gone. Turning the root off and on starts the
        // count again, so each round adds one click.
        m_runtime.run_for(2.5);
        EXPECT_EQ(text("m_counter_text"), "1");
        tap("button");
        m_runtime.run_for(0.6);
        tap("button");
        EXPECT_EQ(clicks, expected);
        root.set_active(false);
        root.set_active(true);
    }
}

TEST_F(widgets, the_hand_obeys_the_last_of_show_and_hide_in_a_frame)
{
    make<hand>()->show({100, 200});
    hand::instance->hide();
    m_runtime.step();
    EXPECT_FALSE(visible("hand"));

    hand::instance->show({100, 200, 80, 40});
    hand::instance->hide();
    // The last show in the frame wins. Its target ends at y 80, and the fingertip rests 10 above
    // that, at 70.
    hand::instance->show({30, 40, 80, 40});
    settle();
    EXPECT_EQ(engine::probe::find("hand").bounds().y, 70);
}

TEST_F(widgets, the_hand_touches_its_target_near_an_edge_and_lies_outside_it)
{
    struct example {
        engine::rect target;
        engine::point fingertip;
        std::string side;
    };
    auto const pointer = make<hand>();
    // A price button near the top, a tab at the bottom, the last tab in the bottom corner, and a small button.
    for (auto const& [target, fingertip, side] : {
             // The x and y of the hand's bounds are the fingertip, 10 inside the edge it touches:
             // the first target ends at 218 + 70 = 288, hence 278. The third ends at the stage's
             // right edge, 450, so the hand goes to the left side, at 375 + 10 = 385. The last is
             // just 24 high, and the tip goes in only 6, to 318.
             example{{290, 218, 150, 70}, {365, 278}, "below"},
             example{{222, 828, 80, 72}, {292, 864}, "right"},
             example{{375, 828, 75, 72}, {385, 864}, "left"},
             example{{100, 300, 24, 24}, {112, 318}, "below"},
         }) {
        pointer->show(target);
        settle();
        auto const shown = engine::probe::find("hand");
        EXPECT_EQ(shown.bounds().x, fingertip.x) << side;
        EXPECT_EQ(shown.bounds().y, fingertip.y) << side;
        EXPECT_EQ(shown.get_string("side"), side);
    }
}

TEST_F(widgets, a_safe_area_keeps_clear_of_the_notch)
{
    auto const area = build_kit("SafeArea {}");
    engine::device::set_safe_area_insets(40, 20);
    m_runtime.step();
    // The insets of 40 and 20 leave 900 - 60 = 840 of the height. They are set after the build, so
    // the area has to follow a later change.
    EXPECT_EQ(area.bounds(), (engine::rect{0, 40, 450, 840}));
}

} // namespace
