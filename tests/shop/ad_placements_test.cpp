/*
 * Plays the places where the game offers a reward for watching an ad: the popup after an absence,
 * the black hole and the offer before dark energy. Tests put the model into the state that a popup
 * expects, tap its buttons and compare the energy paid out, the events logged and the choice
 * reported. Each place is tried with ads that pay, and also where ads are cut short, not loaded or
 * replaced by a pass, as far as the case applies to it.
 */
#include "shop/ads_fixture.h"

#include "app/application.h"
#include "common/helpers.h"
#include "common/localization.h"
#include "shop/after_offline_controller.h"
#include "shop/watch_before_dark_energy_controller.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class offline_earnings : public ads_fixture {
protected:
    static constexpr double earned = 1000;

    // As the model leaves things when it opens the popup.
    void come_back_after(double seconds)
    {
        // The earnings are already part of the energy when the popup opens, so closing it leaves
        // 1000, and doubling adds another 1000 to reach 2000.
        live::world().energy = live::world().pending_offline_energy = earned;
        live::world().pending_offline_duration = seconds;
        // The handle is kept so that expect_total can tell when the popup's whole routine has
        // ended.
        m_flow = routine_runner::execute(disasters_controller::instance->m_after_offline_controller->show_and_wait());
    }

    void choose(std::string const& button) { tap_when_shown("after_offline_controller/" + button); }
    void choose_more(std::string const& button) { tap_when_shown("get_more_after_offline_controller/" + button); }

    // Waits for the flow to end before it looks at the amounts. The pending values must be zero by
    // then, or the same absence could be paid for again.
    void expect_total(double multiple)
    {
        ASSERT_TRUE(step_until([this] { return !m_flow.is_running(); }, 20));
        EXPECT_EQ(live::world().energy, multiple * earned);
        EXPECT_EQ(live::world().pending_offline_energy, 0);
        EXPECT_EQ(live::world().pending_offline_duration, 0);
        expect_game_goes_on();
    }

    void expect_celebration_of(double multiple)
    {
        player().await("common_energy_congrats");
        EXPECT_THAT(player().text("common_energy_congrats/m_energy2/m_value"),
            testing::StartsWith(helpers::to_game_string(multiple * earned)));
        tap_when_shown("common_energy_congrats");
    }

    // Lists names in the order of the loop, not by their place on the screen.
    std::vector<std::string> buttons_shown()
    {
        player().wait(0.3);
        std::vector<std::string> shown;
        for (std::string const name : {"m_watch_button", "m_continue_button", "m_ok_no_ads_button"}) {
            if (player().visible("after_offline_controller/" + name))
                shown.push_back(name);
        }
        return shown;
    }

private:
    routine_handle m_flow;
};

TEST_F(offline_earnings, only_an_ad_that_pays_doubles_them_and_every_ad_spends_a_use)
{
    start_playing();
    // Closing the popup spends neither of the two uses. The ad that is cut short spends one
    // although it pays nothing extra, and the full ad spends the other, so the last visit offers
    // only m_continue_button.
    data().common.after_offline_ads_available = 2;
    come_back_after(9000);
    choose("m_close_button");
    expect_total(1);

    come_back_after(9000);
    choose("m_watch_button");
    tap_when_shown("ad_card/m_close_button");
    expect_total(1);

    // One second short of the 7200 at which a watched ad leads on to the crystal offer, so this
    // one doubles the earnings directly.
    come_back_after(7199);
    choose("m_watch_button");
    expect_total(2);
    EXPECT_THAT(player().events(), Contains("ad_after_offline_rewarded").Times(1));

    come_back_after(9000);
    EXPECT_THAT(buttons_shown(), ElementsAre("m_continue_button"));
    choose("m_continue_button");
    expect_total(1);
}

TEST_F(offline_earnings, with_no_ad_loaded_the_button_waits_and_then_doubles_them_for_free)
{
    start_playing(false, 0);
    come_back_after(600);
    // The first tap only starts the wait for an ad. When none has come after 5 seconds the text is
    // cleared, and the next tap pays the double amount without an ad.
    choose("m_watch_button");
    EXPECT_EQ(player().text("m_watch_text"), "Loading...");
    player().wait(5);
    EXPECT_EQ(player().text("m_watch_text"), "");
    choose("m_watch_button");
    expect_total(2);
}

TEST_F(offline_earnings, a_pass_doubles_them_whichever_button_is_pressed)
{
    start_playing();
    give_no_ads_pass();
    for (auto const* button : {"m_ok_no_ads_button", "m_close_button"}) {
        come_back_after(600);
        EXPECT_THAT(buttons_shown(), ElementsAre("m_ok_no_ads_button"));
        choose(button);
        expect_total(2);
    }
    // The pass pays without a single ad being shown, even through the close button.
    EXPECT_EQ(local().calls().count("ads.show"), 0U);
}

TEST_F(offline_earnings, a_game_without_ads_offers_none)
{
    start_playing();
    tunables().iap_only = true;
    come_back_after(600);
    EXPECT_THAT(buttons_shown(), ElementsAre("m_continue_button"));
}

TEST_F(offline_earnings, a_long_absence_can_be_multiplied_for_crystals_which_is_saved_at_once)
{
    start_playing();
    data().common.crystals = 12;
    come_back_after(7200);
    choose("m_watch_button");
    choose_more("m_use_crystals_button");
    // Declining the dialog returns to the crystal offer; closing that keeps the doubling already
    // earned by the ad, so the total is 2000.
    tap_when_shown("yes_no_dialog/m_no_button");
    choose_more("m_close_button");
    expect_celebration_of(2);
    expect_total(2);

    come_back_after(7200);
    choose("m_watch_button");
    choose_more("m_use_crystals_button");
    tap_when_shown("yes_no_dialog/m_yes_button");
    player().await("common_energy_congrats");
    // With saving off from here on, the restart below can only load what was stored before the
    // celebration ended: 2 of the 12 crystals, and the full 14000 energy with nothing pending.
    application::instance().saving_allowed = false;
    EXPECT_TRUE(screen_hooks::get().is_processing_offline_earnings());
    expect_celebration_of(14);
    expect_total(14);

    restart();
    EXPECT_EQ(data().common.crystals, 2);
    EXPECT_EQ(live::world().energy, 14 * earned);
    EXPECT_EQ(live::world().pending_offline_energy, 0);
}

class black_hole : public ads_fixture {
protected:
    // Set in the constructor, so that the value is in place before a test starts playing.
    black_hole() { set_remote("use_black_hole", "true"); }

    void collect(double bank, std::string const& button)
    {
        // Energy starts from zero so that the payout can be compared exactly with the bank and its
        // multiple.
        live::world().energy = 0;
        live::world().black_hole_energy = bank;
        player().tap("m_black_hole_button");
        tap_when_shown("black_hole_controller/" + button);
    }

    void expect_payout(double energy)
    {
        player().await("black_hole_animation");
        tap_when_shown("common_energy_congrats");
        EXPECT_EQ(live::world().energy, energy);
        EXPECT_EQ(live::world().black_hole_energy, 0);
        expect_game_goes_on();
    }
};

TEST_F(black_hole, pays_its_bank_once_or_multiplied_after_an_ad_and_never_as_atoms)
{
    start_playing();
    auto const atoms = live::world().atoms;
    collect(1000, "m_get_x1_button");
    expect_payout(1000);

    collect(1000, "m_show_ad_button");
    tap_when_shown("ad_card/m_close_button");
    player().wait(3);
    // An ad closed early pays nothing and leaves the bank full, so it can be collected again.
    EXPECT_EQ(live::world().black_hole_energy, 1000);
    expect_game_goes_on();

    collect(1000, "m_show_ad_button");
    expect_payout(2000);
    EXPECT_EQ(live::world().atoms, atoms);
    EXPECT_THAT(player().events(), testing::AllOf(Contains("black_hole_x1"), Contains("ad_black_hole").Times(1)));
}

TEST_F(black_hole, pays_with_no_ad_loaded_and_never_beyond_the_largest_amount)
{
    start_playing(false);
    // The bank is already at the largest amount, so multiplying it by 1000 goes beyond the limit
    // before anything is added.
    tunables().black_hole_ad_multiplier = 1000;
    collect(helpers::max_game_number, "m_show_ad_button");
    // The energy is filled up after the tap and before the payout, so the sum would exceed the
    // limit too; the result must stay at the maximum.
    live::world().energy = helpers::max_game_number;
    player().await("black_hole_animation");
    EXPECT_EQ(live::world().energy, helpers::max_game_number);
}

using time_travel_offer = ads_fixture;

TEST_F(time_travel_offer, reports_one_choice_and_follows_the_pass)
{
    using choice = watch_before_dark_energy_controller::enum_result_value;

    start_playing(false, 0);
    // The offer is created directly, without the flow around it, so the test sees just the choice
    // that it reports.
    auto const offer
        = engine::instantiate<watch_before_dark_energy_controller>(disasters_controller::instance->m_popups);
    std::string const path = "watch_before_dark_energy_controller/";
    std::vector<choice> choices;
    auto const show = [&] {
        routine_runner::execute(offer->show(50, [&](choice made) { choices.push_back(made); }));
        player().wait(0.3);
    };
    // The second tap checks that an offer already answered does not report again; a repeat would
    // show up as an extra entry in the final list.
    auto const tap_twice = [&](std::string const& button) {
        player().tap(path + button);
        player().tap(path + button);
        expect_game_goes_on();
    };

    // With no ad loaded, the watch button takes no taps during the first seconds of play.
    show();
    player().tap(path + "m_watch_button");
    EXPECT_THAT(choices, testing::IsEmpty());
    player().wait(5);

    for (auto const* button : {"m_watch_button", "m_skip_button", "m_close_button"}) {
        show();
        // The count stays at 10 in all three rounds, even after watch_ad was reported: the offer
        // itself spends no use.
        EXPECT_THAT(player().text(path + "m_available_ads"), HasSubstr("10"));
        tap_twice(button);
    }

    // The pass runs out during the next show but one. While it holds, the main button reports
    // use_no_ads and there is nothing to skip.
    give_no_ads_pass(3);
    show();
    EXPECT_FALSE(player().visible(path + "m_skip_button"));
    EXPECT_EQ(player().text(path + "m_watch_button_text"), localization::localize("OK"));
    tap_twice("m_watch_button");

    show();
    // The pass ends while the offer is open, so the popup has to bring back the skip button and
    // report watch_ad without being shown again.
    player().wait(3);
    EXPECT_TRUE(player().visible(path + "m_skip_button"));
    tap_twice("m_watch_button");

    EXPECT_THAT(
        choices, ElementsAre(choice::watch_ad, choice::skip, choice::close, choice::use_no_ads, choice::watch_ad));
}

} // namespace
} // namespace velmora
