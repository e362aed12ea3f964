/*
 * Follows purchases from the payment sheet to the listener, across relaunches, device names,
 * failures and a held database. The fixture is itself the store's listener and writes what it
 * hears into one list, so a test compares both the order of the events and the absence of others.
 * A paid purchase stays open as a transaction until the listener answers complete or finish closes
 * it, and an open one is reported again at the next start on its device.
 */
#include "services/services_fixture.h"
#include "support/held_database.h"

using testing::ElementsAre;
using testing::IsEmpty;

class store_test : public services_fixture, public services::store_listener {
protected:
    static constexpr char crystals[] = "com.brisvane.velmora.small_crystals_amount";

    // Relaunches before it initializes the store, which also drops failures, delays and stalls set
    // on the previous services. The list is cleared so that it holds only what this start reports.
    void start_store(std::string device = "", std::vector<std::string> former_names = {})
    {
        launch(std::move(device), {}, std::move(former_names));
        heard.clear();
        local->store().initialize({{crystals}, {"unlisted"}}, *this);
        runtime.run_for(0.1);
    }

    void buy(char const* product, bool confirm = true)
    {
        local->store().purchase(product);
        // The store asks the sheet on this step, which replaces the purchase future; completing it
        // earlier would answer the previous one.
        runtime.step();
        sheets->purchase.complete(confirm);
        runtime.run_for(0.1);
    }

    void on_store_ready(std::vector<services::store_product> const&) override { heard.emplace_back("ready"); }
    void on_store_failed(std::string const& reason) override { heard.push_back(reason); }
    void on_purchase_failed(services::purchase_failure const& failure) override { heard.push_back(failure.reason); }
    // The answer decides the fate of the transaction: complete closes it, while pending leaves it
    // open to be reported again.
    services::purchase_processing on_purchase_completed(services::store_purchase const& purchase) override
    {
        heard.push_back(purchase.product_id);
        return processing;
    }

    std::vector<std::string> heard;
    services::purchase_processing processing = services::purchase_processing::complete;
};

TEST_F(store_test, a_completed_purchase_is_reported_once)
{
    start_store();
    EXPECT_EQ(local->store().find_product(crystals)->localized_price, 4.99);
    buy(crystals);
    EXPECT_THAT(heard, ElementsAre("ready", crystals));
    start_store();
    EXPECT_THAT(heard, ElementsAre("ready"));
}

TEST_F(store_test, a_paid_purchase_comes_back_on_its_device_until_the_game_completes_it)
{
    start_store();
    // With delivery stalled the payment is taken but the listener never hears of it, as if the
    // game had stopped in between.
    local->calls().stall("store.deliver");
    buy(crystals);
    start_store("tablet");
    EXPECT_THAT(heard, ElementsAre("ready"));

    // The pending answer comes first because it must leave the transaction open for the second
    // start; the complete answer then closes it.
    for (auto const answer : {services::purchase_processing::pending, services::purchase_processing::complete}) {
        processing = answer;
        start_store();
        EXPECT_THAT(heard, ElementsAre("ready", crystals));
    }
    EXPECT_TRUE(local->store().open_transactions().empty());
}

TEST_F(store_test, a_paid_purchase_filed_under_a_former_name_of_its_device_comes_back_under_the_new_one)
{
    start_store("old name");
    local->calls().stall("store.deliver");
    buy(crystals);
    // None of these names is the one the purchase was filed under, so it must not turn up here.
    start_store("another phone", {"a third phone"});
    EXPECT_THAT(heard, ElementsAre("ready"));

    processing = services::purchase_processing::pending;
    start_store("new name", {"a third phone", "old name"});
    EXPECT_THAT(heard, ElementsAre("ready", crystals));
    processing = services::purchase_processing::complete;
    // The former names are not passed this time, so the purchase can only be found if the previous
    // start filed it under the new name.
    start_store("new name");
    EXPECT_THAT(heard, ElementsAre("ready", crystals));
    start_store("old name");
    EXPECT_THAT(heard, ElementsAre("ready"));
    EXPECT_TRUE(local->store().open_transactions().empty());
}

TEST_F(store_test, every_refused_purchase_is_answered_and_leaves_no_transaction)
{
    start_store();
    buy(crystals, false);
    buy("unlisted");
    // This purchase is left waiting for its answer, so the one inside buy is refused as
    // existing_purchase_pending. The false that buy then gives the sheet cancels this first one.
    local->store().purchase(crystals);
    buy(crystals, false);
    local->calls().fail("store.purchase");
    buy(crystals);
    EXPECT_THAT(heard,
        ElementsAre("ready", "user_cancelled", "product_unavailable", "existing_purchase_pending", "user_cancelled",
            "purchasing_unavailable"));
    EXPECT_EQ(sheets->failures_told, 1) << "only the store's own failure is its to tell";
    EXPECT_TRUE(local->store().open_transactions().empty());
}

TEST_F(store_test, a_store_that_fails_to_start_knows_no_product)
{
    local->calls().fail("store.initialize");
    // Initializes directly because start_store would relaunch and lose the failure set above.
    local->store().initialize({{crystals}}, *this);
    runtime.step();
    EXPECT_THAT(heard, ElementsAre("purchasing_unavailable"));
    EXPECT_EQ(local->store().find_product(crystals), nullptr);
}

TEST_F(store_test, it_names_the_transactions_open_at_its_start_until_they_are_completed)
{
    start_store();
    EXPECT_THAT(local->store().transactions_open_at_start(), IsEmpty());
    local->calls().stall("store.deliver");
    buy(crystals);
    auto const paid = local->store().open_transactions();
    // Stops the test here if nothing was paid, since front() below needs an element.
    ASSERT_EQ(paid.size(), 1u);

    for (auto const answer : {services::purchase_processing::pending, services::purchase_processing::complete}) {
        processing = answer;
        start_store();
        // The list is taken at the start, so it still names the transaction in the round that
        // completes it. Only the next start has an empty list.
        EXPECT_THAT(local->store().transactions_open_at_start(), ElementsAre(paid.front().transaction_id));
    }
    start_store();
    EXPECT_THAT(local->store().transactions_open_at_start(), IsEmpty());
}

TEST_F(store_test, a_store_whose_database_is_held_waits_to_start_and_refuses_payments_meanwhile)
{
    start_store();
    // Leaves a paid, undelivered purchase behind, so that the delayed start has something to
    // deliver once the file is free.
    local->calls().stall("store.deliver");
    buy(crystals);
    held_database holder(folder + "/services.sqlite");
    start_store();
    EXPECT_THAT(heard, IsEmpty()) << "a busy store neither starts nor gives up";
    holder.release();
    // The store has to start on its own after the release; nothing here asks it again.
    runtime.run_for(3);
    EXPECT_THAT(heard, ElementsAre("ready", crystals));

    heard.clear();
    held_database again(folder + "/services.sqlite");
    // The player agrees to pay, but the payment cannot be recorded, so it is declined and the
    // sheet reports the failure.
    buy(crystals);
    EXPECT_THAT(heard, ElementsAre("payment_declined"));
    EXPECT_EQ(sheets->failures_told, 1);
    again.release();
    EXPECT_TRUE(local->store().open_transactions().empty());
    buy(crystals);
    EXPECT_THAT(heard, ElementsAre("payment_declined", crystals));
}

TEST_F(store_test, transactions_left_pending_are_finished_together_or_not_at_all)
{
    processing = services::purchase_processing::pending;
    start_store();
    buy(crystals);
    buy(crystals);
    std::vector<std::string> ids;
    for (auto const& paid : local->store().open_transactions())
        ids.push_back(paid.transaction_id);
    ASSERT_EQ(ids.size(), 2u);

    local->calls().fail("store.finish");
    EXPECT_FALSE(wait_for(local->store().finish(ids)).ok());
    // Neither transaction was closed by the failed call.
    EXPECT_EQ(local->store().open_transactions().size(), 2u);
    local->calls().restore("store.finish");
    // An id that was never open does not fail the request: the known one is still closed, leaving
    // one of two.
    EXPECT_TRUE(wait_for(local->store().finish({ids.front(), "never-open"})).ok());
    EXPECT_EQ(local->store().open_transactions().size(), 1u);
    EXPECT_TRUE(wait_for(local->store().finish({ids.back()})).ok());
    start_store();
    EXPECT_THAT(heard, ElementsAre("ready"));
}
