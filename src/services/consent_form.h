#pragma once

#include "services/result.h"

#include <optional>
#include <string>

namespace services {

// The stored value with a "0" or a "1" for each purpose that the form asked about.
inline constexpr char purpose_consents_key[] = "IABTCF_PurposeConsents";

enum class consent_status { undetermined, not_required, required, obtained };

// The data-protection consent form, and the IAB TCF values that the player's answer leaves behind.
class consent_form {
public:
    virtual ~consent_form() = default;

    virtual reply<> update_information() = 0;
    // Ends when the form has been dismissed, or was not needed.
    virtual reply<> show_if_required() = 0;
    // Forgets the player's answer, so that the form can be required again.
    virtual void reset() = 0;

    virtual consent_status status() const = 0;
    virtual std::optional<std::string> stored_value(std::string const& key) const = 0;
};

} // namespace services
