#pragma once

#include "engine/lifetime.h"
#include "services/store.h"

namespace services {

class database;
class sheets;
class switchboard;

// A store that sells what assets/local_store.json lists and takes no money. A transaction is on disk before the game
// hears of it, and stays there until the game has completed it. The switchboard's "store.purchase" comes before the
// sheet, and "store.deliver" between the payment and the report. While another program holds its database, the store
// starts again a little later, and a payment fails with the store's own notice to try again.
class local_store : public store, public engine::owner {
public:
    local_store(switchboard& calls, database const& storage, sheets& screens, std::string device_id);

    void initialize(std::vector<product_definition> products, store_listener& listener) override;
    store_product const* find_product(std::string const& id) const override;
    void purchase(std::string const& product_id) override;
    std::vector<std::string> transactions_open_at_start() const override { return m_open_at_start; }
    reply<> finish(std::vector<std::string> transaction_ids) override;

    // This device's transactions that the game has not completed, oldest first.
    std::vector<store_purchase> open_transactions() const;
    // Leaves a paid transaction for the next start of the store, as a launch that was cut short does. Without an id
    // it gets a new one.
    store_purchase add_transaction(std::string const& product_id, std::string transaction_id = {}) const;

private:
    void start();
    void stock(std::vector<product_definition> const& products);
    void pay(std::string const& product_id);
    void deliver(store_purchase const& paid);
    void refuse(purchase_failure const& refusal) const;

    switchboard& m_calls;
    database const& m_database;
    sheets& m_sheets;
    std::string m_device_id;
    store_listener* m_listener = nullptr;
    std::vector<product_definition> m_wanted;
    std::vector<store_product> m_products;
    std::vector<std::string> m_open_at_start;
    bool m_sheet_open = false;
};

} // namespace services
