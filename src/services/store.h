#pragma once

#include "services/result.h"

#include <string>
#include <vector>

namespace services {

struct product_definition {
    std::string id;
    bool consumable = true;
};

struct store_product {
    std::string id;
    bool available = false;
    double localized_price = 0;
    std::string currency_code;
};

struct store_purchase {
    std::string product_id;
    std::string transaction_id;
};

struct purchase_failure {
    std::string product_id;
    // A name such as "user_cancelled".
    std::string reason;
    std::string message;
};

// A pending purchase stays with the store, which reports it again at the next launch unless the game finishes it.
enum class purchase_processing { complete, pending };

// Hears what the store has to report, always on a later frame than the call that caused it.
class store_listener {
public:
    virtual ~store_listener() = default;

    virtual void on_store_ready(std::vector<store_product> const& products) = 0;
    virtual void on_store_failed(std::string const& reason) = 0;
    // Also called after on_store_ready for each purchase that an earlier launch did not complete.
    virtual purchase_processing on_purchase_completed(store_purchase const& purchase) = 0;
    virtual void on_purchase_failed(purchase_failure const& failure) = 0;
};

// The platform's store. It answers every purchase as completed or failed.
class store {
public:
    virtual ~store() = default;

    // The listener must live for as long as frames run.
    virtual void initialize(std::vector<product_definition> products, store_listener& listener) = 0;
    // Null before the store is ready and for a product that it does not know.
    virtual store_product const* find_product(std::string const& id) const = 0;
    virtual void purchase(std::string const& product_id) = 0;
    // The ids of the transactions that were open when the store started, empty before it is ready. Any other
    // transaction that the game was told of is finished, and the store does not report it again.
    virtual std::vector<std::string> transactions_open_at_start() const = 0;
    // Finishes transactions that the game left pending, all or none, so that the store does not report them again.
    virtual reply<> finish(std::vector<std::string> transaction_ids) = 0;
};

} // namespace services
