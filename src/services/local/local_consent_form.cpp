/*
 * Leads the consent status from undetermined to required and obtained, and files the player's
 * answers for the device. The information must be updated before the form is shown: until then
 * nothing is required and showing changes nothing.
 */
#include "services/local/local_consent_form.h"

#include "services/local/device_state.h"
#include "services/local/switchboard.h"

namespace services {

namespace {

using needs = switchboard::needs;

// Sets these keys apart from the device's others, so that a reset removes them alone.
constexpr char stored_value_prefix[] = "consent.";

} // namespace

// An answer filed in an earlier launch counts as obtained. Working out the status reads m_device,
// which must therefore stay declared before m_status.
local_consent_form::local_consent_form(switchboard& calls, device_state const& device)
    : m_calls(calls)
    , m_device(device)
    , m_status(local_consent_form::stored_value(purpose_consents_key) ? consent_status::obtained
                                                                      : consent_status::undetermined)
{
}

reply<> local_consent_form::update_information()
{
    return m_calls.request<>({"consent.update_information"}, needs::network, [this] {
        // Consent once obtained stands until a reset.
        if (m_status != consent_status::obtained)
            m_status = m_answer ? consent_status::required : consent_status::not_required;
        return result<>();
    });
}

reply<> local_consent_form::show_if_required()
{
    return m_calls.request<>({"consent.show_if_required"}, needs::nothing, [this] {
        if (m_status == consent_status::required) {
            // The answer is there: the status becomes required only when one was given, and
            // nothing clears it afterwards.
            store_value(purpose_consents_key, m_answer.value());
            m_status = consent_status::obtained;
        }
        return result<>();
    });
}

void local_consent_form::reset()
{
    m_calls.record({"consent.reset"});
    m_device.remove_all(stored_value_prefix);
    m_status = consent_status::undetermined;
}

void local_consent_form::store_value(std::string const& key, std::string const& value) const
{
    m_device.set(stored_value_prefix + key, value);
}

std::optional<std::string> local_consent_form::stored_value(std::string const& key) const
{
    return m_device.get(stored_value_prefix + key);
}

} // namespace services
