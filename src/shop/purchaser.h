#pragma once

#include "common/empty_stream.h"
#include "common/routine_runner.h"
#include "services/store.h"

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace velmora {

struct purchase_item;

// The key under which the save remembers a store transaction: its id, or the digest of an id too long to keep.
std::string delivery_key(std::string const& transaction_id);

// The game's only contact with the platform's store. It outlives every scene, and delivers what the store reports as
// paid whether or not the screen that sold it is still there.
class purchaser final : public engine::owner, public services::store_listener {
public:
    using result_callback = std::function<void(bool bought)>;

    // How long a purchase still counts as running once the player has left the screen that sold it.
    static constexpr double patience_seconds = 20;

    static purchaser& instance();

    void initialize();
    bool is_initialized() const { return m_store_controller != nullptr; }
    // Runs the action at once when the store is ready, and otherwise when it becomes so.
    void call_when_initialized(subscriptions& bag, std::function<void()> action);

    // Calls back once at most: with true after the delivery, and before returning when the purchase cannot start.
    void buy_product(std::string const& product_id, result_callback on_result);
    // The same for a screen, whose buy bindings rest meanwhile. A screen that is gone is not called back.
    void buy_product(subscriptions& buy_bindings, std::string const& product_id, result_callback on_result);
    bool is_purchasing() const { return m_is_purchasing; }
    // The store's own sheet is modal, so a player who can leave the shop is not looking at it. If the store stays
    // silent, the automatic popups must not wait for it for ever; goods that come later are still delivered.
    void on_shop_closed();

    // Delivers a product without the store.
    static void apply_bought_products(std::string const& product_id);

    void on_store_ready(std::vector<services::store_product> const& products) override;
    void on_store_failed(std::string const& reason) override;
    services::purchase_processing on_purchase_completed(services::store_purchase const& purchase) override;
    void on_purchase_failed(services::purchase_failure const& failure) override;
    // The store's shorter reports, which carry less: a message that says nothing the reason does not, and a failure
    // without its description.
    void on_store_failed(std::string const& reason, std::string const& message);
    void on_purchase_failed(std::string const& product_id, std::string const& reason);

    bool m_is_purchasing = false;
    bool m_initialize_failed = false;
    std::string m_m_initialize_failed_reason;
    empty_stream on_initialized;

private:
    void report_result(bool bought);
    routine give_up_waiting(int purchase_number);
    void deliver(purchase_item const& item, services::store_purchase const& purchase);
    // The store's deliveries of one frame are saved together, and the store finishes them once that save is on
    // disk; their ids then make room for those that wait.
    void finish_after_save(std::string const& transaction_id);
    routine save_and_finish();
    // Makes room in the save's list of delivered transactions, if it is full, by dropping those that the store has
    // finished.
    bool has_room_for_delivery();
    // Keeps in the save the ids of the transactions that the store may still report: those open at its start, and
    // those delivered since.
    void forget_finished_transactions();

    services::store* m_store_controller = nullptr;
    result_callback m_current_purchase_result;
    int m_purchases_started = 0;
    std::set<std::string> m_delivered_in_this_run;
    std::set<std::string> m_finished_in_this_run;
    std::vector<std::string> m_unsaved;
    bool m_is_save_planned = false;
    // Reported while the save's list of delivered transactions was full.
    std::deque<services::store_purchase> m_waiting;
};

} // namespace velmora
