#pragma once

#include "engine/future.h"

#include <optional>
#include <string>

namespace services {

enum class consent_status { undetermined, not_required, required, obtained };

// The data-protection consent form, and the IAB TCF values that the player's answer leaves behind.
class consent_form {
public:
    virtual ~consent_form() = default;

    virtual engine::future<void> update_information() = 0;
    // Ends when the form has been dismissed, or was not needed.
    virtual engine::future<void> show_if_required() = 0;

    virtual consent_status status() const = 0;
    virtual std::optional<std::string> stored_value(const std::string& key) const = 0;
};

} // namespace services
