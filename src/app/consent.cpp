/*
 * Runs the data-protection form and turns the texts it leaves in storage into yes-or-no answers.
 * The queries read storage afresh on each call, so they follow the player's latest choice. The
 * purpose and vendor queries meet in is_granted(), where an absent or short text reads as not
 * granted.
 */
#include "app/consent.h"

#include "common/debug.h"
#include "services/consent_form.h"
#include "services/services.h"

#include <utility>

namespace velmora {

namespace {

// The purposes of the IAB framework, by their numbers there.
enum purpose { device_access = 1, basic_ads = 2, ads_profile = 3, personalized_ads = 4 };

constexpr char attribution_additional_consent_id[] = "2822";

services::consent_form& form()
{
    return services::get().consent();
}

std::string stored(char const* key)
{
    return form().stored_value(key).value_or("");
}

// Numbers start at 1 and positions at 0: with "101", number 3 reads position 2 and is granted,
// while number 4 lies past the end and is not.
bool is_granted(char const* key, int number)
{
    return number >= 1 && consent::has_attribute(stored(key), number - 1);
}

} // namespace

engine::routine consent::show_consent_form_if_needed_and_wait()
{
    auto outcome = co_await form().update_information();
    // The form is tried only after the update succeeds. A failure of either step is logged and the
    // routine still ends normally, so its end doesn't prove that consent was given.
    if (outcome.ok())
        outcome = co_await form().show_if_required();
    if (!outcome.ok())
        debug::error(outcome.error());
}

bool consent::is_consent_form_available()
{
    auto const status = form().status();
    // An answered form still counts, so mmp::initialize() keeps reading the player's choices after
    // the first answer.
    return status == services::consent_status::required || status == services::consent_status::obtained;
}

consent::dma_parameters consent::get_dma_parameters_from_consent_form()
{
    auto const allows = has_consent_for_purpose_by_number;
    if (!allows(device_access))
        return {};
    // With purposes "1101", personalization is allowed and user data is not, because number 3 is
    // refused. Refusing number 1 denies both.
    return {.ad_personalization = allows(basic_ads) && allows(personalized_ads), .ad_user_data = allows(ads_profile)};
}

bool consent::has_consent_for_purpose_by_number(int number)
{
    return is_granted(services::purpose_consents_key, number);
}

bool consent::has_purpose_legitimate_interests_by_number(int number)
{
    return is_granted("IABTCF_PurposeLegitimateInterests", number);
}

bool consent::has_vendor_consent(int number)
{
    return is_granted("IABTCF_VendorConsents", number);
}

bool consent::has_vendor_legitimate_interests(int number)
{
    return is_granted("IABTCF_VendorLegitimateInterests", number);
}

bool consent::has_additional_consent_for_attribution_vendor()
{
    // The vendors after "dv" were only disclosed to the player, not agreed to.
    auto const vendors = stored("IABTCF_AddtlConsent");
    // Without "dv", find() gives npos and substr() keeps the whole text.
    return vendors.substr(0, vendors.find("dv")).find(attribution_additional_consent_id) != std::string::npos;
}

bool consent::has_attribute(std::string_view flags, int index)
{
    return index >= 0 && std::cmp_less(index, flags.size()) && flags[index] == '1';
}

bool consent::is_gdpr_applies()
{
    auto const applies = stored("IABTCF_gdprApplies");
    debug::log("IABTCF_gdprApplies: " + applies);
    return applies == "1";
}

void consent::reset_consent_form()
{
    form().reset();
}

void consent::print_purpose_consents()
{
    auto const consents = stored(services::purpose_consents_key);
    debug::error("PURPOSE STRING: " + (consents.empty() ? "NULL OR EMPTY" : consents));
}

} // namespace velmora
