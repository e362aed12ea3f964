/*
 * Keeps small key and value pairs for each device in the shared database, and turns a failed
 * statement into a log line and an empty answer. Rows under former device names are moved once, at
 * construction; reads and writes after that go by the current name alone.
 */
#include "services/local/device_state.h"

#include "engine/log.h"
#include "services/local/database.h"

#include <stdexcept>

namespace services {

namespace {

// A missing row and a failed statement both come back as nullopt; only the log tells them apart.
std::optional<std::string> attempt(database const& storage, char const* statement, database::parameters values)
{
    try {
        return storage.value(statement, values);
    } catch (std::runtime_error const& error) {
        engine::log::error(error.what());
        return std::nullopt;
    }
}

} // namespace

device_state::device_state(database const& storage, std::string device_id, std::vector<std::string> const& former_ids)
    : m_database(storage)
    , m_device_id(std::move(device_id))
{
    // Before the other services read anything: a purchase paid under a former name is still this device's to deliver.
    for (auto const& former : former_ids) {
        if (former == m_device_id)
            continue;
        attempt(m_database, "UPDATE store_transactions SET device = ? WHERE device = ?", {m_device_id, former});
        // OR IGNORE skips a row that would clash with one already filed under the current name, so
        // the newer name's value wins.
        attempt(m_database, "UPDATE OR IGNORE device_state SET device = ? WHERE device = ?", {m_device_id, former});
    }
}

std::optional<std::string> device_state::get(std::string const& key) const
{
    return attempt(m_database, "SELECT value FROM device_state WHERE device = ? AND key = ?", {m_device_id, key});
}

void device_state::set(std::string const& key, std::string const& value) const
{
    attempt(m_database, "REPLACE INTO device_state VALUES(?, ?, ?)", {m_device_id, key, value});
}

void device_state::remove_all(std::string const& key_prefix) const
{
    // The prefix must sit at position 1: "consent." matches "consent.a" but not "my.consent.a",
    // where instr gives 4. Unlike LIKE, "%" and "_" are plain characters here.
    attempt(m_database, "DELETE FROM device_state WHERE device = ? AND instr(key, ?) = 1", {m_device_id, key_prefix});
}

} // namespace services
