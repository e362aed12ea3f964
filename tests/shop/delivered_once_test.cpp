/*
 * Checks that money spent in the store gives its goods one time, through restarts, a full disk,
 * repeated reports and very many or very long transaction ids. The path under test is that the
 * store reports a transaction, the game credits it and saves the goods together with the id, and
 * then the store is told to finish. Until it has finished, the store reports the transaction again
 * at the next launch, where the saved id prevents a second credit. The tests break this path at
 * different points by quitting, refusing writes or stalling a call, then compare the stored save
 * with the store's open transactions.
 */
#include "shop/store_fixture.h"

#include "engine/outside_json.h"

#include <map>

namespace velmora {
namespace {

using store_products::id_of;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// A store purchase is credited once, whatever the store reports again and whenever the game stops.
class delivered_once : public store_fixture {
protected:
    static constexpr auto small_pack = "shop_controller/new_shop_item[0]/m_buy_button";
    static constexpr std::int64_t small_amount = 55;

    // Launches with a transaction that an earlier launch left open, and lets the store report it.
    void launch_with_open_transaction(std::string const& product, std::string const& transaction_id)
    {
        // The transaction goes in after the launch and before the game scene, so it is already
        // open when the game first asks the store.
        launch();
        local().store().add_transaction(id_of(product), transaction_id);
        reach_game();
        // The list empties once the game has had the transaction finished, whether it credited the
        // goods or merely recognised the id.
        ASSERT_TRUE(step_until([this] { return local().store().open_transactions().empty(); }));
        player().wait(0.5);
    }

    // Plays on to the game scene and lets the store report what it still holds.
    void relaunch()
    {
        // Adds no transaction of its own, so if the store holds none, the wait ends at once.
        start_with_store();
        ASSERT_TRUE(step_until([this] { return local().store().open_transactions().empty(); }));
        player().wait(0.5);
    }
};

TEST_F(delivered_once, a_transaction_open_at_launch_is_credited_unless_the_save_holds_its_id)
{
    // With the id in the save, crystals is 0 because the goods count as delivered earlier and
    // nothing may be added.
    struct open_transaction {
        char const* product;
        bool id_in_save;
        std::int64_t crystals;
    };
    bool first = true;
    for (auto const& row : {open_transaction{"small_crystals_amount", false, 55}, {"small_crystals_amount", true, 0},
             {"special_offer_v1", false, 90}, {"special_offer_v1", true, 0},
             {"first_time_buyer_special_offer_v0", false, 155}, {"first_time_buyer_special_offer_v0", true, 0},
             {"no_ads_pass_v0", false, 0}, {"no_ads_pass_v0", true, 0}}) {
        SCOPED_TRACE(std::string(row.product) + (row.id_in_save ? ", its id in the save" : ", its id not saved"));
        // No game is running before the first row, so there is nothing to quit. The exchange
        // clears the flag as it reads it.
        if (!std::exchange(first, false))
            quit();
        // A save that holds the id holds the goods too: those of this table are the price alone.
        set_common(row.id_in_save ? nlohmann::json{{"purchases", {4.99}}, {"delivered_transactions", {"local-earlier"}}}
                                  : nlohmann::json{});
        launch_with_open_transaction(row.product, "local-earlier");

        auto const after = stored();
        EXPECT_EQ(after->common.crystals, row.crystals);
        // One entry in both cases: either this delivery recorded it, or the save came with its
        // 4.99.
        EXPECT_THAT(after->common.purchases, SizeIs(1));
        // True for a single row, the pass whose id was not saved. The crystal products must not
        // start a pass, and a pass already delivered must not be given again.
        EXPECT_EQ(after->common.no_ads_pass_end_time > 0, !row.id_in_save && row.crystals == 0);
        // The id is still remembered here although the store has finished. It is dropped at the
        // next launch, as checked below.
        EXPECT_THAT(after->common.delivered_transactions, ElementsAre("local-earlier"));

        // Once the store has finished the transaction, the save need not remember it.
        quit();
        relaunch();
        EXPECT_EQ(stored()->common.crystals, row.crystals);
        EXPECT_THAT(stored()->common.purchases, SizeIs(1));
        EXPECT_THAT(stored()->common.delivered_transactions, IsEmpty());
    }
}

TEST_F(delivered_once, a_purchase_on_a_full_disk_is_credited_once_when_the_disk_takes_it)
{
    // What happens between the purchase and the end of the game: the disk takes writes again and
    // the game loses focus, it takes them and the window is closed, or it refuses them to the end.
    enum class then { freed_and_focus_lost, freed_and_closed, full_until_closed };
    struct full_disk {
        char const* name;
        then next;
    };
    bool first = true;
    for (auto const& row : {full_disk{"space freed, focus lost", then::freed_and_focus_lost},
             {"space freed, window closed", then::freed_and_closed},
             {"still full when closed", then::full_until_closed}}) {
        SCOPED_TRACE(row.name);
        if (!std::exchange(first, false))
            quit();
        // A fresh save for each row, so the crystals of the row before do not count.
        set_common({});
        start_with_store();
        open_shop();
        // Refused just before the purchase, so the shop opens normally and the save with the goods
        // is the one that fails.
        engine::preferences::refuse_writes(true);
        buy(small_pack);
        EXPECT_EQ(data().common.crystals, small_amount);
        // The player has the goods in memory, but the transaction stays open because they are not
        // on disk. Finishing it now would lose the purchase if the game stopped here.
        EXPECT_THAT(local().store().open_transactions(), SizeIs(1));
        EXPECT_GE(times_logged("could not be written"), 1);

        // In the last case writes are refused until the game closes, so the credit in memory is
        // lost and the store's open transaction is all that can bring it back.
        if (row.next != then::full_until_closed)
            engine::preferences::refuse_writes(false);
        if (row.next == then::freed_and_focus_lost) {
            // Losing the focus saves again, which puts the crystals on disk without another report
            // from the store.
            play("away 1");
            EXPECT_EQ(stored()->common.crystals, small_amount);
        }
        for (int launch = 1; launch <= 3; ++launch) {
            SCOPED_TRACE(launch);
            quit();
            relaunch();
            EXPECT_EQ(stored()->common.crystals, small_amount);
            EXPECT_THAT(stored()->common.purchases, SizeIs(1));
            // The first launch finishes the transaction and still holds its id. The second finds
            // nothing open and forgets it, so launches 1, 2 and 3 see 1, 0 and 0 ids.
            EXPECT_THAT(stored()->common.delivered_transactions, SizeIs(launch == 1 ? 1 : 0));
            EXPECT_THAT(local().store().open_transactions(), IsEmpty());
        }
    }
}

// Each screen that sells for money, killed after its goods were saved and before the store had finished.
TEST_F(delivered_once, every_screen_that_sells_delivers_through_the_one_record_of_transactions)
{
    // One row is a whole purchase: the remote values and save that make the screen available, the
    // script that opens it, the button to press, and the product with the crystals it gives.
    struct sale {
        char const* screen;
        std::map<std::string, std::string> remote_values;
        nlohmann::json common;
        char const* open;
        char const* button;
        char const* product;
        std::int64_t crystals;
    };
    // The end lies so far ahead that the offer cannot run out during the test.
    auto const far_future = nlohmann::json{{"offer_version", 1}, {"offer_end_time", 4102444800}};
    std::map<std::string, std::string> const no_offer_at_start{{"show_offer_on_start", "false"}};
    std::vector<sale> const sales{
        {"crystal shop", {}, {}, "tap m_shop_button\nwait 1", small_pack, "small_crystals_amount", 55},
        {"rotating offer", no_offer_at_start, far_future, "wait 0.1\ntap m_special_offer_button\nwait 1",
            "special_offer_controller/m_buy_button", "special_offer_v1", 90},
        {"first-time offer",
            {{"show_offer_on_start", "false"}, {"special_offers_version", "1"},
                {"sessions_for_first_time_buyer_offer", "0"}},
            {}, "wait 0.1\ntap m_first_time_buyer_specrial_offer_button\nwait 1",
            "first_time_buyer_special_offer_controller/m_buy_button", "first_time_buyer_special_offer_v0", 155},
        {"boosters page", {}, {}, "tap m_boosts_button\nwait 1", "boosters_controller/new_shop_item[2]/m_buy_button",
            "large_crystals_amount", 240},
        {"no-ads pass on the boosters page", {{"show_no_ads_pass_in_shop", "true"}}, {}, "tap m_boosts_button\nwait 1",
            "no_ads_pass_controller/m_buy_button", "no_ads_pass_v0", 0},
    };
    bool first = true;
    for (auto const& row : sales) {
        SCOPED_TRACE(row.screen);
        if (!std::exchange(first, false))
            quit();
        // Replaces the whole map, so a value set for one screen does not carry over to the next.
        options.game.remote_values = row.remote_values;
        set_common(row.common);
        start_with_store();
        play(row.open);
        buy(row.button);
        dismiss_results();
        auto const bought = stored();
        EXPECT_EQ(bought->common.crystals, row.crystals);
        EXPECT_THAT(bought->common.purchases, SizeIs(1));
        // Has to stop the test when it fails, because front() is called on this list below and
        // must not meet an empty one.
        ASSERT_THAT(bought->common.delivered_transactions, SizeIs(1));

        quit();
        // The store reports the very id that was just saved, as it would had the game been killed
        // before the store finished.
        launch_with_open_transaction(row.product, bought->common.delivered_transactions.front());
        auto const after = stored();
        EXPECT_EQ(after->common.crystals, row.crystals);
        EXPECT_THAT(after->common.purchases, SizeIs(1));
        // Crystals alone would not show a repeated pass or multiplier, so these are compared with
        // their values after the purchase.
        EXPECT_EQ(after->common.no_ads_pass_end_time, bought->common.no_ads_pass_end_time);
        EXPECT_EQ(after->worlds.get(0).permanent_multipliers, bought->worlds.get(0).permanent_multipliers);
    }
}

TEST_F(delivered_once, every_kind_of_product_is_credited_once_per_transaction)
{
    struct product {
        char const* id;
        std::int64_t crystals;
    };
    set_remote("show_premium_pass_in_shop", "true");
    start_with_store();
    // Put into the list of products by hand, so that the premium pass can be credited like the
    // others.
    context::current().m_purchases.push_back({.m_id = "premium", .m_product = purchase_item::product::premium_pass});
    std::int64_t crystals = 0;
    std::size_t purchases = 0;
    for (auto const& row :
        {product{"com.brisvane.velmora.small_crystals_amount", 55}, {"com.brisvane.velmora.special_offer_v1", 90},
            {"com.brisvane.velmora.no_ads_pass_v0", 0}, {"premium", 11}}) {
        SCOPED_TRACE(row.id);
        // Cleared so that the last check of the loop tells whether this row gave a pass, not
        // whether an earlier one did.
        data().common.no_ads_pass_end_time = 0;
        // The store is told to finish it once the save is on disk.
        for (int report = 0; report < 2; ++report) {
            EXPECT_EQ(purchaser::instance().on_purchase_completed({row.id, std::string("t-") + row.id}),
                services::purchase_processing::pending);
        }
        // The save is written after the reports have returned, so it is read a moment later.
        player().wait(0.1);
        crystals += row.crystals;
        EXPECT_EQ(stored()->common.crystals, crystals);
        // Counts this row's purchase within the check. The next line relies on the raised number,
        // so the two must keep their order.
        EXPECT_THAT(stored()->common.purchases, SizeIs(++purchases));
        EXPECT_THAT(stored()->common.delivered_transactions, SizeIs(purchases));
        // A row without crystals is the pass, and no other row may set its end time.
        EXPECT_EQ(stored()->common.no_ads_pass_end_time > 0, row.crystals == 0);
    }
}

TEST_F(delivered_once, thousands_of_open_transactions_are_delivered_in_a_few_saves_that_stay_readable)
{
    // Two saves' worth, which leaves the list of ids full.
    constexpr std::size_t open_count = 2 * common_save_data::delivered_transactions_max_count;
    launch();
    for (std::size_t index = 0; index < open_count; ++index)
        local().store().add_transaction(id_of("small_crystals_amount"));
    reach_game();
    ASSERT_TRUE(step_until([this] { return local().store().open_transactions().empty(); }));
    player().wait(0.5);

    auto const stored_text = engine::preferences::get(save_data::key_name);
    // Stays below half of what the reader accepts, so the save can still be loaded with room to
    // spare.
    EXPECT_LT(stored_text.size(), engine::outside_json::max_size / 2);
    // Every transaction counts here, while the list of purchases below stops at its maximum
    // length.
    EXPECT_EQ(stored()->common.crystals, small_amount * static_cast<std::int64_t>(open_count));
    EXPECT_THAT(stored()->common.purchases, SizeIs(common_save_data::purchases_max_count));
    EXPECT_LE(stored()->common.delivered_transactions.size(), common_save_data::delivered_transactions_max_count);
    // One save and one finish for each thousand, not for each transaction.
    EXPECT_LE(local().calls().count("store.finish"), 3u);

    // The ids of finished transactions give way to a purchase that comes later.
    purchaser::instance().on_purchase_completed({id_of("small_crystals_amount"), "local-later"});
    player().wait(0.5);
    EXPECT_EQ(stored()->common.crystals, small_amount * static_cast<std::int64_t>(open_count + 1));

    // After a restart the total must be the same: nothing credited again, and the later purchase
    // not lost.
    quit();
    relaunch();
    EXPECT_EQ(stored()->common.crystals, small_amount * static_cast<std::int64_t>(open_count + 1));
}

TEST_F(delivered_once, a_transaction_with_a_huge_id_is_remembered_by_its_digest_and_credited_once)
{
    // Far longer than a saved id may be, so it cannot be stored as it is.
    std::string const huge_id(300'000, 'x');
    launch();
    // Holds up the finish, so the transaction is still open when the game quits.
    local().calls().stall("store.finish");
    local().store().add_transaction(id_of("small_crystals_amount"), huge_id);
    reach_game();
    // Waits for the credit itself. The list of open transactions would not empty while the finish
    // is stalled.
    ASSERT_TRUE(step_until([] { return data().common.crystals == small_amount; }));
    player().wait(0.5);
    // The save must hold the key made from the id, since the next launch makes the same key again
    // to recognise the transaction.
    ASSERT_THAT(stored()->common.delivered_transactions, ElementsAre(delivery_key(huge_id)));
    EXPECT_LE(delivery_key(huge_id).size(), common_save_data::delivered_transaction_max_length);

    // Killed before the store had finished it: the next launch finds its digest and only finishes it.
    quit();
    relaunch();
    EXPECT_EQ(stored()->common.crystals, small_amount);
    EXPECT_THAT(stored()->common.purchases, SizeIs(1));
}

} // namespace
} // namespace velmora
