#pragma once

#include "services/result.h"

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace services {

using remote_value = std::variant<bool, std::int64_t, std::string>;
using remote_values = std::map<std::string, remote_value>;

// Tunables served from outside. A getter answers with the activated value, which is kept across launches; when there
// is none, or it is not of the type asked for, with the default; and without a default with false, 0 or "".
class remote_configuration {
public:
    virtual ~remote_configuration() = default;

    virtual reply<> set_fetch_timeout(double seconds) = 0;
    virtual reply<> set_defaults(remote_values defaults) = 0;
    // Always asks the server. What it brings is not served until it is activated.
    virtual reply<> fetch() = 0;
    virtual reply<> activate() = 0;

    virtual bool get_bool(std::string const& key) const = 0;
    virtual std::int64_t get_long(std::string const& key) const = 0;
    virtual double get_double(std::string const& key) const = 0;
    virtual std::string get_string(std::string const& key) const = 0;
};

} // namespace services
