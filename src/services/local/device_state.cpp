#include "services/local/device_state.h"

#include "engine/log.h"
#include "services/local/database.h"

#include <stdexcept>

namespace services {

device_state::device_state(database const& storage, std::string device_id)
    : m_database(storage)
    , m_device_id(std::move(device_id))
{
}

std::optional<std::string> device_state::get(std::string const& key) const
{
    try {
        return m_database.value("SELECT value FROM device_state WHERE device = ? AND key = ?", {m_device_id, key});
    } catch (std::runtime_error const& error) {
        engine::log::error(error.what());
        return std::nullopt;
    }
}

void device_state::set(std::string const& key, std::string const& value) const
{
    try {
        m_database.run("REPLACE INTO device_state VALUES(?, ?, ?)", {m_device_id, key, value});
    } catch (std::runtime_error const& error) {
        engine::log::error(error.what());
    }
}

} // namespace services
