/*
 * Opens the ad, store and account sheets in a stepped scene and answers them with taps. Each call
 * returns a future that a tap completes, or for an ad also the end of its countdown. A find that
 * yields nothing shows that the sheet has left the scene.
 */
#include "common/localization.h"
#include "engine/device.h"
#include "engine/scene_fixture.h"
#include "services/local/screen_sheets.h"

using engine::probe::find;
using engine::probe::text_of;

class screen_sheets_test : public scene_fixture {
protected:
    screen_sheets_test() { localization::set_language(localization::language_name::english, true); }

    services::screen_sheets sheets;
};

TEST_F(screen_sheets_test, an_ad_holds_the_focus_for_five_seconds_and_then_closes_by_itself)
{
    auto const watched = sheets.play_ad(services::ad_kind::rewarded);
    EXPECT_EQ(text_of(find("ad_card/m_countdown")), "5");
    // The countdown rounds up: with 0.2 seconds left it still shows 1, and the ad still holds the
    // focus.
    m_runtime.run_for(4.8);
    EXPECT_EQ(text_of(find("ad_card/m_countdown")), "1");
    EXPECT_FALSE(engine::device::has_focus());
    EXPECT_FALSE(watched.ready());

    // This brings the total to 5.1 seconds, just past the end of the ad.
    m_runtime.run_for(0.3);
    EXPECT_TRUE(watched.value());
    EXPECT_TRUE(engine::device::has_focus());
    EXPECT_FALSE(find("ad_card"));
}

TEST_F(screen_sheets_test, an_ad_closed_early_does_not_count_as_watched)
{
    auto const watched = sheets.play_ad(services::ad_kind::rewarded);
    m_runtime.run_for(1);
    tap(find("ad_card/m_close_button"));
    EXPECT_FALSE(watched.value());
    EXPECT_TRUE(engine::device::has_focus());
}

TEST_F(screen_sheets_test, the_store_sheet_keeps_taps_from_the_game_and_gives_the_players_answer)
{
    // Stands in for the game beneath the sheet; a tap that gets through the sheet fails the test
    // from its click handler.
    engine::button const game = build("MouseArea { property bool interactable: true; width: 100; height: 100 }");
    auto const listening = game.on_click([] { ADD_FAILURE() << "the tap reached the game"; });

    // The second round also shows that a new sheet can open after the first was answered and
    // removed.
    for (bool const buys : {true, false}) {
        auto const answer = sheets.confirm_purchase("Special offer: 3500 mind crystals and more", "99.99 USD");
        m_runtime.run_for(0.3);
        tap(game);
        EXPECT_EQ(text_of(find("store_sheet/m_price")), "99.99 USD");
        tap(find(buys ? "store_sheet/m_buy_button" : "store_sheet/m_cancel_button"));
        EXPECT_EQ(answer.value(), buys);
        EXPECT_FALSE(find("store_sheet"));
    }
}

TEST_F(screen_sheets_test, the_chooser_gives_the_tapped_account_or_none)
{
    std::vector<services::device_account> const accounts{{"Ada", "ada@example.org"}, {"Bo", "bo@example.org"}};
    auto const chosen = sheets.choose_account(accounts);
    m_runtime.run_for(0.3);
    // Rows count from zero, so this is Bo, the second account.
    tap(find("account_chooser/account_row[1]"));
    EXPECT_EQ(chosen.value().value().email, "bo@example.org");

    auto const cancelled = sheets.choose_account(accounts);
    m_runtime.step();
    tap(find("account_chooser/m_cancel_button"));
    // Cancelling still completes the future, with an empty optional in place of an account.
    EXPECT_FALSE(cancelled.value());
}
