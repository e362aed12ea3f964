#pragma once

#include "services/consent_form.h"

namespace services {

class device_state;
class switchboard;

// No data leaves the machine, so consent is not required and no form is shown. A test can make it required, and
// gives the player's answer in advance.
class local_consent_form : public consent_form {
public:
    local_consent_form(switchboard& calls, device_state const& device);

    reply<> update_information() override;
    reply<> show_if_required() override;
    void reset() override;
    consent_status status() const override { return m_status; }
    std::optional<std::string> stored_value(std::string const& key) const override;

    // The answer has a "0" or a "1" for each purpose.
    void require_consent(std::string answer) { m_answer = std::move(answer); }
    void store_value(std::string const& key, std::string const& value) const;

private:
    switchboard& m_calls;
    device_state const& m_device;
    consent_status m_status;
    std::optional<std::string> m_answer;
};

} // namespace services
