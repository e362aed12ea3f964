/*
 * Sells products through the local store and follows a purchase from the button and the store's
 * sheet to the saved goods, the closed transaction and the popups. Several tests rest on one rule:
 * a transaction stays open until its goods are written, so an interrupted purchase is delivered
 * later, and credited once. Faults are put on calls such as store.deliver and store.initialize
 * ahead of the step they should hit; for the start of the store that means between launch() and
 * reach_game(). The rest covers prices, passes, support logs and the buttons that sell outside the
 * shop.
 */
#include "shop/store_fixture.h"

#include "shop/iap_button.h"
#include "shop/new_shop_group.h"
#include "shop/pass_widgets.h"
#include "shop/purchasing.h"
#include "shop/shop_controller.h"

#include <filesystem>
#include <sstream>

namespace velmora {
namespace {

using store_products::id_of;
using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

class store : public store_fixture {
protected:
    // Holds for a shop without the extra small pack. When show_xsmall_crystals is on, tile 0 sells
    // 20 crystals and this pack moves to tile 1.
    static constexpr auto small_pack = "shop_controller/new_shop_item[0]/m_buy_button";
    static constexpr int small_amount = 55;
};

TEST_F(store, every_crystal_pack_is_priced_sold_saved_and_shown)
{
    set_remote("show_xsmall_crystals", "true");
    start_with_store();
    open_shop();
    EXPECT_EQ(player().text("new_shop_item[1]/m_price_text"), "4.99 USD");
    EXPECT_TRUE(player().visible("new_shop_item[2]/m_popular_game_object"));
    EXPECT_TRUE(player().visible("new_shop_item[5]/m_best_value_game_object"));

    int tile = 0;
    // The player starts without crystals, so the running total is the balance itself: 20, 75, 190,
    // 430, 1055 and 2355.
    int total = 0;
    for (int const amount : {20, 55, 115, 240, 625, 1300}) {
        buy("new_shop_item[" + std::to_string(tile++) + "]/m_buy_button");
        total += amount;
        EXPECT_EQ(stored()->common.crystals, total);
        // The thanks and one reward. Both have to be tapped away before the next tile can be
        // reached.
        EXPECT_EQ(dismiss_results(), 2);
        EXPECT_EQ(player().text("shop_controller/m_crystals_amount"), std::to_string(total));
    }
    EXPECT_THAT(stored()->common.purchases, SizeIs(6));
    EXPECT_THAT(local().store().open_transactions(), IsEmpty());
    EXPECT_THAT(player().events(), testing::IsSupersetOf({"bought_crystals", "ProcessPurchase_m_is_purchasing_True"}));
}

TEST_F(store, a_kill_at_any_step_leaves_the_goods_or_no_transaction)
{
    namespace fs = std::filesystem;
    // What is left after a kill: a copy of the profile folder, and whether the player is owed the
    // goods.
    struct remains {
        std::string profile;
        bool paid;
        // A transaction that the store still held, its goods saved: the kill came before the store had finished it.
        std::string still_open;
    };
    std::vector<remains> kills;
    // Copies the profile of the running game, as a process killed at this moment would leave it.
    // Lock files are taken out, since they belong to the game that is still running.
    auto const kill_here = [&] {
        auto const copy = folder.path() + "/killed_" + std::to_string(kills.size());
        fs::copy(options.game.engine.profile, copy, fs::copy_options::recursive);
        for (auto const& file : fs::directory_iterator(copy)) {
            if (file.path().string().ends_with("lock"))
                fs::remove(file);
        }
        // The purchase counts as paid once the crystals are there or the store holds a
        // transaction. Before that, no crystals is the right outcome.
        kills.push_back({copy, data().common.crystals > 0 || !local().store().open_transactions().empty()});
    };

    start_with_store();
    open_shop();
    play(std::string("tap ") + small_pack + "\nawait store_sheet\nwait 0.5");
    // First moment: the sheet is open and nothing has been paid.
    kill_here();
    // Holds the delivery back, so that the second copy has an open transaction and no goods.
    local().calls().stall("store.deliver");
    play("tap store_sheet/m_buy_button\nwait 0.1");
    kill_here();
    local().calls().restore("store.deliver");
    ASSERT_TRUE(step_until([] { return data().common.crystals > 0; }));
    // Copied as soon as the crystals appear, without waiting for the store to close the
    // transaction. The copy after it is made when that has happened.
    kill_here();
    ASSERT_TRUE(step_until([this] { return local().store().open_transactions().empty(); }));
    kill_here();
    ASSERT_THAT(data().common.delivered_transactions, SizeIs(1));
    // A fifth case reuses the last profile, where the goods are already saved, and hands the same
    // transaction in again. Only its id in delivered_transactions can tell that it must not be
    // credited twice.
    kills.push_back({kills.back().profile, true, data().common.delivered_transactions.front()});
    // Guards the setup: if the first two copies fell on the same side of the payment, the cases
    // below would prove less.
    ASSERT_TRUE(!kills[0].paid && kills[1].paid);

    for (auto const& kill : kills) {
        SCOPED_TRACE(kill.still_open);
        // The game has to be down before its folder is replaced, and the copy in place before the
        // launch reads it.
        quit();
        fs::remove_all(options.game.engine.profile);
        fs::copy(kill.profile, options.game.engine.profile, fs::copy_options::recursive);
        launch();
        // Added before the game is reached, so that the store holds it when the purchaser gets
        // ready.
        if (!kill.still_open.empty())
            local().store().add_transaction(id_of("small_crystals_amount"), kill.still_open);
        reach_game();
        ASSERT_TRUE(step_until([] { return purchaser::instance().is_initialized(); }));
        player().wait(0.5);
        // Exactly 55 for a paid case: 0 would mean lost goods, and 110 a second credit.
        EXPECT_EQ(stored()->common.crystals, kill.paid ? small_amount : 0) << kill.profile;
        EXPECT_THAT(local().store().open_transactions(), IsEmpty());
    }
}

TEST_F(store, a_replayed_purchase_is_shown_later_without_thanks_and_an_unknown_one_is_dropped)
{
    launch();
    // Both transactions wait in the store before the game is reached, so they arrive while no
    // purchase is under way.
    local().store().add_transaction(id_of("withdrawn_product"));
    local().store().add_transaction(id_of("special_offer_v0"));
    reach_game();
    player().await("reward_receive_controller");

    EXPECT_FALSE(player().visible("thanks_for_purchasing"));
    EXPECT_EQ(stored()->common.crystals, 50);
    // Only the known product is recorded. The unknown one is closed all the same, or it would come
    // back at every launch.
    EXPECT_THAT(stored()->common.purchases, SizeIs(1));
    EXPECT_THAT(local().store().open_transactions(), IsEmpty());
    EXPECT_THAT(
        player().events(), testing::IsSupersetOf({"invalid_purchase_0", "ProcessPurchase_m_is_purchasing_False"}));
}

TEST_F(store, goods_that_were_not_written_come_again_at_the_next_launch)
{
    start_with_store();
    open_shop();
    // The goods are credited in memory but not written, so the restart loses them and the store
    // has to deliver them again.
    application::instance().saving_allowed = false;
    buy(small_pack);
    restart();
    player().wait(1);
    EXPECT_EQ(stored()->common.crystals, small_amount);

    // Now the write itself is refused. The transaction must stay open, because closing it would
    // leave the player with nothing after a restart.
    engine::preferences::refuse_writes(true);
    purchaser::instance().buy_product(id_of("small_crystals_amount"), nullptr);
    play("await store_sheet\nwait 0.5\ntap store_sheet/m_buy_button\nwait 1");
    EXPECT_THAT(local().store().open_transactions(), SizeIs(1));
    engine::preferences::refuse_writes(false);
}

TEST_F(store, cancelled_and_failed_purchases_credit_nothing_and_free_the_shop)
{
    start_with_store();
    open_shop();
    buy(small_pack, "m_cancel_button");
    local().calls().fail("store.purchase");
    play(std::string("tap ") + small_pack + "\nawait store_notice\ntap store_notice/m_cancel_button\nwait 1");
    EXPECT_EQ(data().common.crystals, 0);
    EXPECT_EQ(dismiss_results(), 0);

    local().calls().restore("store.purchase");
    // A purchase that goes through shows that neither the cancelled nor the failed one still holds
    // the shop.
    buy(small_pack);
    EXPECT_EQ(data().common.crystals, small_amount);
    dismiss_results();
    play("tap shop_controller/m_close_button\nwait 1");
    EXPECT_TRUE(is_gate_open());
}

TEST_F(store, a_stalled_purchase_lets_the_game_go_on_and_is_delivered_in_another_universe)
{
    // Replaces the early save that the fixture's constructor has chosen, which has to happen
    // before the start.
    set_save((std::ostringstream() << std::ifstream(VELMORA_SOURCE_DIR "/tests/saves/late.json").rdbuf()).str());
    start_with_store();
    auto const before = data().common.crystals;
    open_shop();
    local().calls().stall("store.deliver");
    buy(small_pack);
    // The tap was on tile 0, but tile 4 is blocked too: no second purchase can begin while one is
    // pending.
    EXPECT_TRUE(player().visible("new_shop_item[4]/m_blocker_image"));
    play("tap shop_controller/m_close_button\nwait 1");
    // Closing the shop is not enough, as the pending purchase still holds the game. After
    // patience_seconds it is let go, even though the store has not answered.
    EXPECT_FALSE(is_gate_open());
    player().wait(purchaser::patience_seconds);
    EXPECT_FALSE(shop_hooks::get().is_purchasing());
    EXPECT_TRUE(is_gate_open());

    routine_handle const travel = engine::start(application::instance().change_world(1));
    ASSERT_TRUE(step_until([&] { return !travel.is_running(); }));
    // The delivery arrives only after the change of world. Crystals belong to the common record,
    // so the credit must not depend on the world in which the purchase began.
    local().calls().restore("store.deliver");
    player().wait(0.5);
    EXPECT_EQ(stored()->common.crystals, before + small_amount);
}

TEST_F(store, prices_fill_in_when_a_late_store_becomes_ready)
{
    launch();
    local().calls().stall("store.initialize");
    reach_game();
    open_shop();
    EXPECT_TRUE(player().visible("new_shop_item[0]/m_blocker_image"));
    // A second opening must leave no callback of the first one behind.
    engine::start(disasters_controller::instance->m_shop_controller->show());
    // Without the extra small pack there are five tiles, 0 to 4. A tile 5 would mean that the
    // second opening had added its own to those of the first.
    EXPECT_FALSE(player().visible("new_shop_item[5]"));

    local().calls().restore("store.initialize");
    player().wait(1);
    EXPECT_EQ(player().text("new_shop_item[4]/m_price_text"), "99.99 USD");
    EXPECT_FALSE(player().visible("new_shop_item[0]/m_blocker_image"));
}

TEST_F(store, without_a_store_a_purchase_fails_at_once_and_its_callback_is_never_called_again)
{
    launch();
    local().calls().fail("store.initialize");
    reach_game();
    ASSERT_TRUE(step_until([] { return purchaser::instance().m_initialize_failed; }));
    EXPECT_THAT(player().events(), Contains("purchaser_initialize_failed"));

    std::vector<bool> results;
    purchaser::instance().buy_product(id_of("small_crystals_amount"), [&](bool bought) { results.push_back(bought); });
    // Checked with no step in between: the callback is called before buy_product returns.
    EXPECT_EQ(results, std::vector{false});
    // A transaction for the same product completes later. The callback has had its answer and must
    // not be called again, so the list keeps its one entry.
    purchaser::instance().on_purchase_completed({id_of("small_crystals_amount"), "replayed"});
    EXPECT_EQ(results, std::vector{false});
}

TEST_F(store, the_shorter_failure_reports_end_the_purchase_and_mark_the_store_failed)
{
    start_with_store();
    std::vector<bool> results;
    purchaser::instance().buy_product(id_of("small_crystals_amount"), [&](bool bought) { results.push_back(bought); });
    play("await store_sheet");
    // Without a purchase under way the report below would have nothing to end.
    ASSERT_TRUE(purchaser::instance().is_purchasing());
    purchaser::instance().on_purchase_failed(id_of("small_crystals_amount"), "user_cancelled");
    EXPECT_FALSE(purchaser::instance().is_purchasing());
    EXPECT_EQ(results, std::vector{false});

    purchaser::instance().on_store_failed("app_not_known", "The store does not know this app.");
    EXPECT_TRUE(purchaser::instance().m_initialize_failed);
    EXPECT_EQ(purchaser::instance().m_m_initialize_failed_reason, "app_not_known");
    play("tap store_sheet/m_cancel_button\nwait 1");
    EXPECT_EQ(results, std::vector{false}) << "the store's own answer comes after the purchase has ended";
}

TEST_F(store, prices_have_two_decimals_at_most)
{
    start_with_store();
    auto const id = id_of("small_crystals_amount");
    for (auto const& [price, text] : std::vector<std::pair<double, std::string>>{
             {0, "0 EUR"}, {1.5, "1.5 EUR"}, {2.999, "3 EUR"}, {12345.678, "12345.68 EUR"}}) {
        // An id that the game does not know comes along each time and must not disturb the known
        // one. Prices are rounded and lose trailing zeros: 2.999 becomes 3, and 12345.678 becomes
        // 12345.68.
        purchaser::instance().on_store_ready({{"unknown", true, 1, "EUR"}, {id, true, price, "EUR"}});
        EXPECT_EQ(store_products::price_of(id), text);
        // A price of 0 makes the product unavailable, even though the store reports it as
        // available.
        EXPECT_EQ(store_products::find(id)->m_available, price > 0);
    }
}

TEST_F(store, the_premium_pass_pays_its_first_period_at_once)
{
    set_remote("show_premium_pass_in_shop", "true");
    start_with_store();
    // The product is added by hand, so that apply_bought_products can find its id without a sale
    // in the store.
    context::current().m_purchases.push_back({.m_id = "premium", .m_product = purchase_item::product::premium_pass});
    purchaser::apply_bought_products("premium");

    EXPECT_EQ(stored()->common.crystals, 11);
    // The end is compared with the clock of this moment, so no step may come between the purchase
    // and this line.
    EXPECT_EQ(stored()->common.premium_pass_end_time, live::now() + 30 * day);
    open_boosters();
    EXPECT_THAT(player().text("premium_pass_remain_controller/m_desc_text"), testing::HasSubstr("x11"));
}

TEST_F(store, support_logs_are_written_only_behind_their_switches)
{
    start_with_store();
    // Sets off the three reports and returns the pushes they made. The first take throws away
    // older pushes, so the result holds only those of this call.
    auto const log_everything = [&] {
        auto const id = id_of("small_crystals_amount");
        local().calls().take("realtime.push");
        purchaser::apply_bought_products(id);
        purchasing::on_receipt(R"({"Store": "local", "TransactionID": 7})");
        shop_controller::on_purchase(*store_products::find(id));
        return local().calls().take("realtime.push");
    };
    EXPECT_THAT(log_everything(), IsEmpty());

    tunables().log_purchases = tunables().add_recipe_to_db = tunables().add_purchase_to_db = true;
    using testing::StartsWith;
    // One push for each switch, in this order. The recipes path also starts with purchases/, so it
    // is the order that tells the last two apart.
    EXPECT_THAT(log_everything(),
        testing::ElementsAre(StartsWith("purchases_log/"), StartsWith("purchases/recipes/"), StartsWith("purchases/")));
}

TEST_F(store, the_pass_widget_for_other_screens_sells_and_then_counts_down)
{
    set_remote("show_no_ads_pass_in_shop", "true");
    start_with_store();
    engine::instantiate<no_ads_pass_outside_shop_controller>(disasters_controller::instance->m_popups);
    player().wait(0.1);
    buy("no_ads_pass_outside_shop_controller/m_buy_button");

    // The same widget trades its buy holder for the time that remains, without being created
    // again.
    EXPECT_FALSE(player().visible("no_ads_pass_outside_shop_controller/m_buy_holder"));
    EXPECT_THAT(player().text("m_remain_holder/m_remain_text"), testing::HasSubstr("29d"));
}

TEST_F(store, a_self_selling_button_waits_for_the_store)
{
    launch();
    local().calls().stall("store.initialize");
    reach_game();
    auto const card = engine::instantiate("shop/no_ads_pass_controller", disasters_controller::instance->m_popups);
    // Renamed before iap_button is attached: it is under m_price that the price turns up below.
    card.child("m_price_text").set_name("m_price");
    engine::button const button = card.child("m_buy_button");
    // Declared here so that the bindings last to the end of the test: the price and the result
    // arrive long after set_product_id has returned.
    subscriptions bindings;
    bool bought = false;
    engine::attach<iap_button>(button)->set_product_id(
        bindings, id_of("small_crystals_amount"), [&](bool result) { bought = result; });
    // As long as the store is not ready, the button cannot be pressed.
    EXPECT_FALSE(button.interactable());

    local().calls().restore("store.initialize");
    player().wait(0.5);
    EXPECT_EQ(player().text("no_ads_pass_controller/m_price"), "4.99 USD");
    buy("no_ads_pass_controller/m_buy_button");
    EXPECT_TRUE(bought);
}

TEST(shop_section, old_amounts_round_ties_to_even)
{
    // The old amount is what gives the new one when the percentage is added: 115 / 1.15 is 100.
    // With 100 percent, 5 gives 2.5 and 7 gives 3.5, and both ties go to the even neighbour, 2 and
    // 4.
    EXPECT_EQ(new_shop_group::get_old_amount(115, 15), 100);
    EXPECT_EQ(new_shop_group::get_old_amount(5, 100), 2);
    EXPECT_EQ(new_shop_group::get_old_amount(7, 100), 4);
}

} // namespace
} // namespace velmora
