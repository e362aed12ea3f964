#pragma once

#include <optional>
#include <string>
#include <vector>

namespace services {

class database;

// What the services remember of one device between launches. It is a convenience: when the database is unusable,
// nothing is remembered and the running game is not disturbed.
class device_state {
public:
    // Takes over what was filed under the former names of the device.
    device_state(database const& storage, std::string device_id, std::vector<std::string> const& former_ids = {});

    std::string const& device_id() const { return m_device_id; }

    std::optional<std::string> get(std::string const& key) const;
    void set(std::string const& key, std::string const& value) const;
    void remove_all(std::string const& key_prefix) const;

private:
    database const& m_database;
    std::string m_device_id;
};

} // namespace services
