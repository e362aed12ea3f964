#pragma once

#include "services/remote_configuration.h"

#include <optional>

namespace services {

class device_state;
class switchboard;

// Serves a JSON file of {"key": value}, if there is one, with the overrides of this run on top. Like a real service
// it holds every value as text and converts it when it is read.
class local_remote_config : public remote_configuration {
public:
    using texts = std::map<std::string, std::string>;

    local_remote_config(switchboard& calls, device_state const& device, std::string file, texts overrides);

    reply<> set_fetch_timeout(double seconds) override;
    reply<> set_defaults(remote_values defaults) override;
    reply<> fetch() override;
    reply<> activate() override;

    bool get_bool(std::string const& key) const override;
    std::int64_t get_long(std::string const& key) const override;
    double get_double(std::string const& key) const override;
    std::string get_string(std::string const& key) const override;

    // Takes effect with the next fetch.
    void set_override(std::string const& key, std::string value) { m_overrides[key] = std::move(value); }

private:
    result<texts> read_served_values() const;
    template <typename T>
    T get(std::string const& key, std::optional<T> (*convert)(std::string const&)) const;

    switchboard& m_calls;
    device_state const& m_device;
    std::string m_file;
    texts m_overrides;
    texts m_defaults;
    texts m_active;
    std::optional<texts> m_fetched;
    double m_timeout_seconds = 60;
};

} // namespace services
