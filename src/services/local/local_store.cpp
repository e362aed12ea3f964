/*
 * Carries a purchase from the sheet to the listener by way of a database row. A confirmed payment
 * inserts the row, then the listener is told, and the row is deleted unless the listener answers
 * pending; a row that is left is delivered again at the next start. initialize has to come first,
 * since it sets the listener and the wanted products from which start fills the catalogue.
 */
#include "services/local/local_store.h"

#include "engine/resources.h"
#include "services/crypto.h"
#include "services/local/database.h"
#include "services/local/sheets.h"
#include "services/local/switchboard.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

namespace services {

namespace {

using needs = switchboard::needs;

constexpr std::size_t transaction_id_bytes = 12;
constexpr double restart_seconds = 2;

nlohmann::json read_listing()
{
    return nlohmann::json::parse(engine::resources::read("local_store.json").value());
}

} // namespace

local_store::local_store(switchboard& calls, database const& storage, sheets& screens, std::string device_id)
    : m_calls(calls)
    , m_database(storage)
    , m_sheets(screens)
    , m_device_id(std::move(device_id))
{
}

void local_store::initialize(std::vector<product_definition> products, store_listener& listener)
{
    m_listener = &listener;
    m_wanted = std::move(products);
    start();
}

void local_store::start()
{
    // The result of a failed request brings a message but not the type of the exception. This
    // flag, shared by both lambdas, tells a busy database, which is worth another try, from a
    // failure that is final.
    auto const held_elsewhere = std::make_shared<bool>(false);
    m_calls
        .request<std::vector<store_purchase>>({"store.initialize"}, needs::network,
            [this, held_elsewhere] {
                try {
                    auto unfinished = open_transactions();
                    stock(m_wanted);
                    return unfinished;
                } catch (database::busy const&) {
                    *held_elsewhere = true;
                    throw;
                }
            })
        .then([this, held_elsewhere](auto const& unfinished) {
            if (!unfinished.ok() && *held_elsewhere) {
                engine::log::error("The local store starts again later: " + unfinished.error());
                return engine::post(guard([this] { start(); }), restart_seconds);
            }
            if (!unfinished.ok()) {
                engine::log::error("The local store cannot start: " + unfinished.error());
                return m_listener->on_store_failed("purchasing_unavailable");
            }
            // The ids are collected anew at each successful start, so a second initialize does not
            // keep those of the first.
            m_open_at_start.clear();
            for (auto const& paid : unfinished.value()) {
                m_open_at_start.push_back(paid.transaction_id);
                deliver(paid);
            }
            m_listener->on_store_ready(m_products);
        });
}

// The pointer leads into m_products, which stock clears and refills, so it must not be kept across
// a start of the store.
store_product const* local_store::find_product(std::string const& id) const
{
    auto const found = std::ranges::find(m_products, id, &store_product::id);
    return found == m_products.end() ? nullptr : &*found;
}

void local_store::purchase(std::string const& product_id)
{
    m_calls.dispatch({"store.purchase", product_id}, needs::network, [=, this](auto const& problem) {
        // Looked up when the dispatch answers, not when the purchase was asked for, so the
        // catalogue of that moment decides.
        auto const* product = find_product(product_id);
        if (problem) {
            m_sheets.tell_purchase_failed();
            return refuse({product_id, "purchasing_unavailable", problem->message});
        }
        if (!product || !product->available)
            return refuse({product_id, "product_unavailable", "The store does not sell this."});
        if (m_sheet_open)
            return refuse({product_id, "existing_purchase_pending", "Another purchase is under way."});

        // The title comes from the listing and the price from the catalogue entry: 4.5 and EUR are
        // shown as "4.50 EUR".
        auto const answer
            = m_sheets.confirm_purchase(read_listing().at("products").at(product_id).at("title").get<std::string>(),
                fmt::format("{:.2f} {}", product->localized_price, product->currency_code));
        // Set before the callback is attached. If the answer were already there, setting it
        // afterwards would leave the flag on and refuse all later purchases.
        m_sheet_open = true;
        answer.then(guard([=, this](bool confirmed) {
            m_sheet_open = false;
            if (confirmed)
                pay(product_id);
            else
                refuse({product_id, "user_cancelled", "The purchase was cancelled."});
        }));
    });
}

std::vector<store_purchase> local_store::open_transactions() const
{
    std::vector<store_purchase> open;
    for (auto const& cells :
        m_database.run("SELECT product, id FROM store_transactions WHERE device = ? ORDER BY rowid", {m_device_id}))
        open.push_back({cells[0], cells[1]});
    return open;
}

store_purchase local_store::add_transaction(std::string const& product_id, std::string transaction_id) const
{
    if (transaction_id.empty())
        transaction_id = "local-" + crypto::random_hex(transaction_id_bytes);
    store_purchase paid{product_id, std::move(transaction_id)};
    m_database.run("INSERT INTO store_transactions VALUES(?, ?, ?)", {paid.transaction_id, m_device_id, product_id});
    return paid;
}

reply<> local_store::finish(std::vector<std::string> transaction_ids)
{
    // One statement, so that a thousand transactions cost one write to disk.
    return m_calls.request({"store.finish"}, needs::nothing, [this, ids = std::move(transaction_ids)] {
        // The ids travel as one JSON array in one parameter, which json_each unfolds into rows. An
        // empty list becomes [] and deletes nothing, and ids without a row are ignored.
        m_database.run("DELETE FROM store_transactions WHERE id IN (SELECT value FROM json_each(?))",
            {nlohmann::json(ids).dump()});
        return result<>();
    });
}

void local_store::stock(std::vector<product_definition> const& products)
{
    auto const listing = read_listing();
    auto const& listed = listing.at("products");
    m_products.clear();
    for (auto const& product : products) {
        // A wanted product that the listing lacks stays in the catalogue as unavailable with price
        // 0, so find_product knows it and purchase refuses it.
        bool const available = listed.contains(product.id);
        m_products.push_back({.id = product.id,
            .available = available,
            .localized_price = available ? listed.at(product.id).at("price").get<double>() : 0,
            .currency_code = listing.at("currency").get<std::string>()});
    }
}

void local_store::pay(std::string const& product_id)
{
    try {
        // The row is inserted before the delivery starts. If the insert throws, deliver is not
        // reached and the game hears of a declined payment.
        deliver(add_transaction(product_id));
    } catch (std::runtime_error const& error) {
        // Nothing was recorded, so nothing was paid.
        m_sheets.tell_purchase_failed();
        refuse({product_id, "payment_declined", error.what()});
    }
}

void local_store::deliver(store_purchase const& paid)
{
    m_calls.dispatch({"store.deliver", paid.product_id}, needs::nothing, [=, this](auto const& problem) {
        // The row is left in place here, so a delivery that the switchboard fails is made up for
        // at the next start.
        if (problem)
            return refuse({paid.product_id, "delivery_failed", problem->message});
        // The row of a pending purchase stays until the game passes its id to finish.
        if (m_listener->on_purchase_completed(paid) == purchase_processing::pending)
            return;
        try {
            m_database.run("DELETE FROM store_transactions WHERE id = ?", {paid.transaction_id});
        } catch (std::runtime_error const& error) {
            // The game has already completed this purchase, so the error is just logged. The row
            // remains and the next start reports the same transaction id again, which the listener
            // must be able to take.
            engine::log::error(error.what());
        }
    });
}

void local_store::refuse(purchase_failure const& refusal) const
{
    // There is no listener until initialize has run, and a refusal before that goes unreported.
    if (m_listener)
        m_listener->on_purchase_failed(refusal);
}

} // namespace services
