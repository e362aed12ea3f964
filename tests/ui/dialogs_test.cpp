/*
 * Tests the dialogs and popups by tapping them as a player would and reading back their texts,
 * visibility and sounds. Showing a window starts a routine, and settling lets its animations
 * finish. Checks made between a tap and the next settle are therefore deliberate: they pin down
 * what happens at once and what waits for the fade.
 */
#include "common/debug.h"
#include "engine/device.h"
#include "services/settings.h"
#include "ui/about_music_controller.h"
#include "ui/common_congrats.h"
#include "ui/common_energy_congrats.h"
#include "ui/common_info_controller.h"
#include "ui/language.h"
#include "ui/log_controller.h"
#include "ui/popups2.h"
#include "ui/popups_factory.h"
#include "ui/sounder.h"
#include "ui/ui_fixture.h"
#include "ui/window_loaders.h"
#include "ui/yes_no_dialog.h"

using namespace velmora;
using testing::ElementsAre;

namespace {

class dialogs : public ui_fixture {
protected:
    using result = yes_no_dialog::result_type;

    // Appends the answer to m_answers when the dialog calls back. The returned handle tells
    // whether the question's routine still runs, which lasts beyond the answer until the dialog
    // has faded.
    routine_handle ask(yes_no_dialog& dialog, std::string question)
    {
        return engine::start(dialog.show_and_wait(std::move(question), [this](result r) { m_answers.push_back(r); }));
    }

    void choose_language(localization::language_name name) override { localization::set_language(name, true); }

    std::vector<result> m_answers;
};

// Notes whether it was still active each time its hiding called back, as a popup that settles something once it has
// gone would.
class noting_language : public language {
public:
    using language::hide;
    using language::language;

    // Wraps the caller's callback so that the state is noted first, before that callback can
    // change it. An empty callback is allowed, and the hiding is noted all the same.
    routine hide(action on_hidden) override
    {
        return language::hide([this, on_hidden = std::move(on_hidden)] {
            m_active_when_hidden.push_back(is_active());
            if (on_hidden)
                on_hidden();
        });
    }

    std::vector<bool> m_active_when_hidden;
};

TEST_F(dialogs, a_question_is_answered_by_its_buttons_only_and_before_it_fades)
{
    auto const dialog = make<yes_no_dialog>();
    for (auto const* button : {"m_yes_button", "m_no_button"}) {
        auto const asking = ask(*dialog, "Sure?");
        settle();
        tap_at(outside);
        EXPECT_TRUE(dialog->is_open());

        // The count is taken after the tap outside and compared before settling, so the answer
        // must come from the button and while the dialog is still active.
        auto const answered = m_answers.size();
        tap(button);
        EXPECT_EQ(m_answers.size(), answered + 1);
        EXPECT_TRUE(dialog->is_active());
        settle();
        EXPECT_FALSE(asking.is_running() || dialog->is_active());
    }
    EXPECT_THAT(m_answers, ElementsAre(result::yes, result::no));
    // One click for each button; the two taps outside made no sound.
    EXPECT_EQ(m_sounds_played, 2);
}

TEST_F(dialogs, yes_to_a_second_question_does_not_answer_the_one_it_replaced)
{
    auto const dialog = make<yes_no_dialog>();
    auto const first = ask(*dialog, "Reset everything?");
    auto const second = ask(*dialog, "Spend 1?");
    settle();
    EXPECT_EQ(text("m_message"), "Spend 1?");
    tap("m_yes_button");
    settle();
    // The replaced question is answered with no, and that answer arrives before the yes to the
    // second. A caller waiting on the first is thus not left hanging.
    EXPECT_THAT(m_answers, ElementsAre(result::no, result::yes));
    EXPECT_FALSE(first.is_running() || second.is_running() || dialog->is_active());
}

TEST_F(dialogs, an_answer_may_ask_the_next_question)
{
    auto const dialog = make<yes_no_dialog>();
    // This callback ignores its own result and only the second question goes through ask, so two
    // taps on yes leave a single entry in m_answers.
    engine::start(dialog->show_and_wait("Sure?", [&](result) { ask(*dialog, "Really?"); }));
    settle();
    tap("m_yes_button");
    settle();
    EXPECT_EQ(text("m_message"), "Really?");
    tap("m_yes_button");
    EXPECT_THAT(m_answers, ElementsAre(result::yes));
}

TEST_F(dialogs, a_message_is_closed_by_the_first_touch_that_ends_after_it_has_appeared)
{
    make<popups2>();
    // Both messages share one popup: the second replaces the text, and no second copy appears.
    auto const first = engine::start(common_congrats::show_shared("One"));
    auto const second = engine::start(common_congrats::show_shared("Two"));
    // This tap ends before the popup has appeared and must not close it. The press that follows
    // also begins too early, but its release comes after settling, and that is what closes the
    // popup.
    tap_at(outside);
    engine::probe::press(outside);
    settle();
    EXPECT_EQ(text("common_congrats/m_message"), "Two");
    EXPECT_FALSE(visible("common_congrats[1]"));

    engine::probe::release(outside);
    settle();
    EXPECT_FALSE(first.is_running() || second.is_running() || visible("common_congrats"));
    EXPECT_EQ(m_sounds_played, 0);
}

TEST_F(dialogs, only_what_was_gained_is_shown_in_the_configured_format)
{
    auto const popup = make<common_energy_congrats>();
    // The amounts are energy, then dark energy. The zero one stays hidden, and the texts are read
    // without settling because they are set as soon as the routine starts.
    engine::start(popup->show_and_wait(0, 5, "Gained"));
    EXPECT_EQ(text("m_dark_energy2/m_value"), "5 ");
    EXPECT_FALSE(visible("m_energy2") || visible("m_energy") || visible("m_dark_energy"));

    m_new_format = false;
    engine::start(popup->show_and_wait(1234567, 0, "Gained"));
    // The mantissa and the exponent are separate labels, joined here for one comparison. 1234567
    // is 1.234567*10^6, which rounds to 1.235.
    EXPECT_EQ(text("m_energy/m_value") + "^" + text("m_energy/m_power"), "1.235*10^6");
    EXPECT_FALSE(visible("m_energy2") || visible("m_dark_energy2") || visible("m_dark_energy"));
}

TEST_F(dialogs, the_information_closes_silently_and_the_music_popup_clicks)
{
    engine::start(make<common_info_controller>()->show("Title", "Text"));
    settle();
    tap("m_close_button");
    settle();
    EXPECT_FALSE(visible("common_info_controller"));
    EXPECT_EQ(m_sounds_played, 0);

    std::vector<std::string> opened;
    auto const listener = engine::device::on_url_opened().connect([&](auto const& url) { opened.push_back(url); });
    services::settings().music_author_tiktok_url = "https://example.org/music";
    engine::start(make<about_music_controller>()->show());
    settle();
    tap("m_tiktok");
    settle();
    // Nothing opens an address off screen, so the player is offered it to copy instead.
    EXPECT_EQ(text("unopened_address_controller/m_address"), "https://example.org/music");
    tap("unopened_address_controller/m_ok_button");
    settle();
    EXPECT_FALSE(visible("unopened_address_controller"));
    tap("about_music_controller/m_close_button");
    EXPECT_THAT(opened, ElementsAre("https://example.org/music"));
    // The link, the OK button and the close button click once each. The information window before
    // them added nothing.
    EXPECT_EQ(m_sounds_played, 3);
}

TEST_F(dialogs, the_log_lists_the_lines_so_far_and_destroys_itself)
{
    debug::set_show_log_source([] { return true; });
    debug::log("a <tag> & more");
    auto const viewer = make<popups2>()->create_new<log_controller>();
    engine::start(viewer->show_and_wait());
    // Logged after the viewer was shown, so it must not become a second row.
    debug::log("too late");
    settle();
    // The tag and the ampersand must appear as typed, not be read as markup.
    EXPECT_EQ(text("m_item"), "a <tag> & more");
    EXPECT_FALSE(visible("m_item[1]"));
    tap("m_close_button");
    settle();
    // The handle turns false once its object is destroyed, which here means more than hidden.
    EXPECT_FALSE(viewer);
}

TEST_F(dialogs, choosing_a_language_changes_the_texts_on_screen)
{
    engine::start(make<language>()->show());
    settle();
    tap("m_russian");
    // Read without settling: the open window changes its texts at once and stays until the tap
    // outside.
    EXPECT_THAT(text("language"), testing::HasSubstr("Язык"));
    tap_at(outside);
    settle();
    EXPECT_FALSE(visible("language"));
}

TEST_F(dialogs, a_self_closing_popup_clicks_with_the_older_sound_manager_and_tells_its_listeners)
{
    auto const loader = engine::attach<windows>(build_kit("Item { anchors.fill: parent }"));
    EXPECT_FALSE(screens::instance) << "nothing placed one";
    auto const popup = loader->load<language>(windows::layout::popups, false);
    ASSERT_TRUE(popup && popup->root().parent() == loader->root());
    int closes = 0;
    auto const listening = popup->on_popup_closed_by_user([&closes] { ++closes; });

    engine::start(popup->show());
    settle();
    tap("m_close_button");
    // Checked before settling, while the click still plays. Only the older manager may be playing
    // it.
    EXPECT_TRUE(sounder::instance().is_playing(sounder::instance().m_button_click));
    EXPECT_FALSE(sounder2::instance().is_playing(sounder2::instance().m_button_click));
    settle();
    EXPECT_FALSE(popup->is_active());
    EXPECT_EQ(closes, 1);

    engine::start(popup->show());
    settle();
    // Earlier taps have already clicked, so the backdrop is measured against the count so far.
    int const sounds = m_sounds_played;
    tap_at(outside);
    settle();
    EXPECT_FALSE(popup->is_active());
    EXPECT_EQ(m_sounds_played, sounds) << "the backdrop closes silently";
    EXPECT_EQ(closes, 1) << "hiding forgot the listener";

    // With self exit off, neither the button nor the backdrop may close the popup.
    popup->m_self_exit = false;
    engine::start(popup->show());
    settle();
    tap("m_close_button");
    tap_at(outside);
    settle();
    EXPECT_TRUE(popup->is_active());
}

TEST_F(dialogs, a_self_closing_popup_calls_back_once_it_has_gone_whoever_closed_it)
{
    auto const popup = make<noting_language>();
    int calls = 0;
    auto const count = [&calls] { ++calls; };

    engine::start(popup->show());
    settle();
    // The callback belongs to the end of the animation, so the count is still 0 right after the
    // call and 1 once settled.
    engine::start(popup->hide(count));
    EXPECT_EQ(calls, 0) << "before the hide animation";
    settle();
    EXPECT_EQ(calls, 1);

    // The player's close goes through the same override, and a caller that hides it meanwhile waits for its end.
    engine::start(popup->show());
    settle();
    tap("m_close_button");
    // Called while the player's close is still fading, so two hidings are under way and both must
    // call back.
    engine::start(popup->hide(count));
    settle();
    EXPECT_EQ(calls, 2);
    // Three hidings so far: the first by code, the player's close, and the one that joined it.
    // Each found the popup already inactive. This is checked before the last hide below, which
    // would add another entry.
    EXPECT_THAT(popup->m_active_when_hidden, ElementsAre(false, false, false));

    // Hiding one that is not shown calls back at once.
    engine::start(popup->hide(count));
    // No settling in between, since there is no animation to wait for.
    EXPECT_EQ(calls, 3);
}

TEST_F(dialogs, a_fence_blocks_taps_and_may_be_used_after_it_has_gone)
{
    ask(*make<yes_no_dialog>(), "Sure?");
    auto const fence = make<popups_factory>()->create_fence_controller();
    // The dialog must be fully shown before the tap, or the missing answer would not prove that
    // the fence blocked it.
    settle();
    tap("m_yes_button");
    EXPECT_TRUE(m_answers.empty());

    // Destroying the factory takes the fence with it. The calls on the old handle must then do
    // nothing, and the same tap now reaches the button.
    popups_factory::instance->destroy();
    fence.set_error("late");
    fence.destroy();
    tap("m_yes_button");
    EXPECT_THAT(m_answers, ElementsAre(result::yes));
}

} // namespace
