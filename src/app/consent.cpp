#include "app/consent.h"

#include "common/debug.h"
#include "services/consent_form.h"
#include "services/services.h"

#include <utility>

namespace velmora {

namespace {

// The purposes of the IAB framework, by their numbers there.
enum purpose { device_access = 1, basic_ads = 2, ads_profile = 3, personalized_ads = 4 };

services::consent_form& form()
{
    return services::get().consent();
}

std::string purpose_consents()
{
    return form().stored_value(services::purpose_consents_key).value_or("");
}

} // namespace

engine::routine consent::show_consent_form_if_needed_and_wait()
{
    auto outcome = co_await form().update_information();
    if (outcome.ok())
        outcome = co_await form().show_if_required();
    if (!outcome.ok())
        debug::error(outcome.error());
}

bool consent::is_consent_form_available()
{
    auto const status = form().status();
    return status == services::consent_status::required || status == services::consent_status::obtained;
}

consent::dma_parameters consent::get_dma_parameters_from_consent_form()
{
    auto const allows = has_consent_for_purpose_by_number;
    if (!allows(device_access))
        return {};
    return {.ad_personalization = allows(basic_ads) && allows(personalized_ads), .ad_user_data = allows(ads_profile)};
}

bool consent::has_consent_for_purpose_by_number(int number)
{
    auto const consents = purpose_consents();
    return number >= 1 && std::cmp_less_equal(number, consents.size()) && consents[number - 1] == '1';
}

void consent::print_purpose_consents()
{
    auto const consents = purpose_consents();
    debug::error("PURPOSE STRING: " + (consents.empty() ? "NULL OR EMPTY" : consents));
}

} // namespace velmora
