/*
 * Carries a purchase from the buy call to goods that are saved and a transaction that the store
 * has finished. The store's reports arrive at the listener methods; a completed purchase is
 * credited in memory first, then saved with the others of its frame, and only then finished with
 * the store. The save's list of delivered transactions ties these steps together, as it tells a
 * repeated report from a new one. Nothing can be bought before on_store_ready has set the store
 * pointer.
 */
#include "shop/purchaser.h"

#include "app/analytics.h"
#include "app/application.h"
#include "common/debug.h"
#include "engine/preferences.h"
#include "model/live.h"
#include "services/crypto.h"
#include "services/services.h"
#include "shop/shop_controller.h"

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

constexpr float lowest_price = 1e-5F;

// Copies the store's price into the catalogue item, so that 4.99 in EUR reads "4.99 EUR". Products
// that the catalogue lacks are passed over.
void note_price(services::store_product const& product)
{
    auto* item = context::current().find_purchase(product.id);
    if (!item)
        return;
    item->m_price_localized = static_cast<float>(product.localized_price);
    item->m_price = to_text(product.localized_price, 2) + " " + product.currency_code;
    // A price that comes as zero marks the item unavailable.
    item->m_available = item->m_price_localized > lowest_price;
    item->m_currency = product.currency_code;
    debug::log("PRODUCT:" + product.id + ": " + item->m_price);
}

bool is_save_on_disk()
{
    // The flush is not even tried while saving is not allowed, and the answer is then false, which
    // keeps the transaction open.
    return app_hooks::get().is_saving_allowed() && engine::preferences::flush();
}

// The store finishes a transaction only once the save that holds its goods and its id is on disk. Until then it
// keeps it, and reports it again at the next launch.
services::purchase_processing finish_when_saved()
{
    return is_save_on_disk() ? services::purchase_processing::complete : services::purchase_processing::pending;
}

} // namespace

std::string delivery_key(std::string const& transaction_id)
{
    // An id of exactly the maximum length is still kept as it is; a longer one becomes the prefix
    // and 64 hex digits, 71 characters. An empty id gives an empty key, which
    // credit_bought_product relies on to record nothing.
    if (transaction_id.size() <= common_save_data::delivered_transaction_max_length)
        return transaction_id;
    return "sha256:" + services::crypto::sha256_hex(transaction_id);
}

purchaser& purchaser::instance()
{
    return engine::process_wide<purchaser>();
}

void purchaser::initialize()
{
    // A new attempt forgets the failure of the last one, even when the store turns out to be ready
    // already.
    m_initialize_failed = false;
    m_m_initialize_failed_reason.clear();
    if (is_initialized())
        return;

    std::vector<services::product_definition> products;
    for (auto const& item : context::current().m_purchases) {
        if (item.m_type != purchase_item::type::unknown)
            products.push_back({item.m_id, item.m_type == purchase_item::type::consumable});
    }
    services::get().store().initialize(std::move(products), *this);
}

void purchaser::call_when_initialized(subscriptions& bag, std::function<void()> action)
{
    if (is_initialized())
        action();
    else
        on_initialized.subscribe(bag, std::move(action));
}

void purchaser::buy_product(std::string const& product_id, result_callback on_result)
{
    // There is one slot for the callback, so a newer purchase takes the place of one that has not
    // been answered.
    m_current_purchase_result = std::move(on_result);
    auto const* product = is_initialized() ? m_store_controller->find_product(product_id) : nullptr;
    if (!product || !product->available) {
        report_result(false);
        debug::error("public void buy_product() FAIL: " + product_id);
        return;
    }
    m_is_purchasing = true;
    ++m_purchases_started;
    debug::log("public void buy_product() OK: " + product_id);
    m_store_controller->purchase(product_id);
}

void purchaser::buy_product(subscriptions& buy_bindings, std::string const& product_id, result_callback on_result)
{
    // The bindings rest so that a second tap cannot start another purchase. The callback holds
    // them by reference, so it has to check the screen's lifetime before it touches them.
    buy_bindings.pause();
    buy_product(
        product_id, [&buy_bindings, screen = buy_bindings.lifetime(), on_result = std::move(on_result)](bool bought) {
            if (screen.expired())
                return;
            buy_bindings.start();
            on_result(bought);
        });
}

void purchaser::on_shop_closed()
{
    // The number of the running purchase goes along, so that the routine can tell it from a later
    // one.
    if (m_is_purchasing)
        routine_runner::execute(give_up_waiting(m_purchases_started));
}

routine purchaser::give_up_waiting(int purchase_number)
{
    co_await wait_seconds(patience_seconds);
    // If purchase 3 was running when the shop closed and purchase 4 has started since, the numbers
    // differ and the flag stays up for purchase 4.
    if (purchase_number == m_purchases_started)
        m_is_purchasing = false;
}

void purchaser::apply_bought_products(std::string const& product_id)
{
    shop_controller::add_bought_product(product_id);
}

void purchaser::on_store_ready(std::vector<services::store_product> const& products)
{
    // Prices come first, so that whoever waits for on_initialized finds them in place. The store
    // pointer has to be set before the transactions are sorted out, because that step reads from
    // it.
    for (auto const& product : products)
        note_price(product);
    m_store_controller = &services::get().store();
    forget_finished_transactions();
    on_initialized.send();
    analytics::log_event("purchaser_initialized");
}

void purchaser::on_store_failed(std::string const& reason)
{
    analytics::log_event("purchaser_initialize_failed");
    m_initialize_failed = true;
    m_m_initialize_failed_reason = reason;
}

// Answers complete only when nothing is left to do for the transaction. Pending means that
// save_and_finish will finish it later by its id, or that the store will report it again.
services::purchase_processing purchaser::on_purchase_completed(services::store_purchase const& purchase)
{
    auto const* item = context::current().find_purchase(purchase.product_id);
    if (!item) {
        m_is_purchasing = false;
        debug::bright_log("The purchased product is not in the catalogue: " + purchase.product_id);
        analytics::log_event("invalid_purchase_0");
        report_result(false);
        return services::purchase_processing::complete;
    }
    if (live::common().has_delivered(delivery_key(purchase.transaction_id))) {
        // An earlier launch saved the goods and ended before the store had finished the transaction.
        debug::log("Delivered before: " + purchase.transaction_id);
        finish_after_save(purchase.transaction_id);
        return services::purchase_processing::pending;
    }
    // Without an id the transaction can be neither recognised later nor finished by
    // save_and_finish, so the save is made here and the answer itself tells the store whether it
    // is done.
    if (purchase.transaction_id.empty()) {
        deliver(*item, purchase);
        live::save();
        application::instance().save_on_cloud();
        return finish_when_saved();
    }
    // The goods must not be credited without a place for the key, or a repeated report would
    // credit them twice. save_and_finish takes the purchase up again when there is room.
    if (!has_room_for_delivery()) {
        m_waiting.push_back(purchase);
        return services::purchase_processing::pending;
    }
    deliver(*item, purchase);
    finish_after_save(purchase.transaction_id);
    return services::purchase_processing::pending;
}

void purchaser::deliver(purchase_item const& item, services::store_purchase const& purchase)
{
    // The flag has to stay up until the end of the delivery, since show_reward_popups reads it:
    // true means that the player is still waiting and sees the goods now, false that they are left
    // for later. The guard lowers it on every way out.
    engine::scope_guard const finish([this] { m_is_purchasing = false; });
    // Marks the key as belonging to this run, so that forget_finished_transactions does not drop
    // it for being absent from the store's opening list.
    if (!purchase.transaction_id.empty())
        m_delivered_in_this_run.insert(delivery_key(purchase.transaction_id));
    shop_controller::credit_bought_product(item.m_id, purchase.transaction_id);
    analytics::on_purchase(item.m_id, purchase.transaction_id, item.m_price_localized, item.m_currency);
    analytics::log_event("ProcessPurchase_m_is_purchasing_" + to_text(m_is_purchasing));
    shop_controller::show_reward_popups(item.m_id, m_is_purchasing);
    debug::bright_log("Purchase succeeded: " + item.m_id);
    report_result(true);
}

void purchaser::finish_after_save(std::string const& transaction_id)
{
    m_unsaved.push_back(transaction_id);
    // The first delivery of a frame starts the routine and the rest only add their ids: three
    // deliveries lead to one save.
    if (!std::exchange(m_is_save_planned, true))
        routine_runner::execute(save_and_finish());
}

routine purchaser::save_and_finish()
{
    co_await next_frame();
    // The flag and the list are reset before the routine waits for the store, so a delivery that
    // arrives meanwhile starts a batch of its own instead of joining one that is already saved.
    m_is_save_planned = false;
    auto const ids = std::exchange(m_unsaved, {});
    live::save();
    application::instance().save_on_cloud();
    // Otherwise the store keeps them, and reports them again at the next launch.
    if (!is_save_on_disk())
        co_return;
    auto const finished = co_await services::get().store().finish(ids);
    if (!finished.ok()) {
        debug::error("The store did not finish the delivered transactions: " + finished.error());
        co_return;
    }
    // Only now may has_room_for_delivery drop these keys; before the store has finished them, it
    // could report them again.
    for (auto const& id : ids)
        m_finished_in_this_run.insert(delivery_key(id));
    while (!m_waiting.empty() && has_room_for_delivery()) {
        // Taken out of the queue before it is handled, because handling can add to the queue. The
        // answer is not needed, as the store was told pending when it first reported the purchase.
        auto const purchase = std::move(m_waiting.front());
        m_waiting.pop_front();
        on_purchase_completed(purchase);
    }
}

bool purchaser::has_room_for_delivery()
{
    // A full list loses only keys finished in this run. If there are none, it stays full and the
    // answer is false.
    auto& delivered = live::common().delivered_transactions;
    if (delivered.size() < common_save_data::delivered_transactions_max_count)
        return true;
    // The store does not report these again, so they can give way.
    std::erase_if(delivered, [this](std::string const& key) { return m_finished_in_this_run.contains(key); });
    return delivered.size() < common_save_data::delivered_transactions_max_count;
}

void purchaser::forget_finished_transactions()
{
    auto const still_open = m_store_controller->transactions_open_at_start();
    std::set<std::string> open_keys;
    for (auto const& id : still_open)
        open_keys.insert(delivery_key(id));
    // With A, B and C in the save, B still open at the store and C delivered in this run, only A
    // is dropped.
    std::erase_if(live::common().delivered_transactions,
        [&](std::string const& key) { return !m_delivered_in_this_run.contains(key) && !open_keys.contains(key); });
}

void purchaser::on_purchase_failed(services::purchase_failure const& failure)
{
    // Lowered before the callback runs, so that the callback sees no purchase under way.
    m_is_purchasing = false;
    report_result(false);
    debug::error(format_text("Purchase of {0} failed: {1} ({2})", failure.product_id, failure.message, failure.reason));
}

void purchaser::on_store_failed(std::string const& reason, std::string const& /*message*/)
{
    on_store_failed(reason);
}

void purchaser::on_purchase_failed(std::string const& /*product_id*/, std::string const& reason)
{
    m_is_purchasing = false;
    report_result(false);
    debug::error(format_text("Purchase failed: {0}", reason));
}

void purchaser::report_result(bool bought)
{
    // The slot is emptied before the call, so the callback may start another purchase without
    // losing its own callback, and a second report finds nothing to call.
    if (auto const callback = std::exchange(m_current_purchase_result, nullptr))
        callback(bought);
}

} // namespace velmora
