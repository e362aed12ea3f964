/*
 * Sends play milestones, ad views and purchases to the attribution service, mostly through
 * track(), which checks the switch and the token. initialize() settles the consents and hands them
 * to start_sdk(), which starts the service before reporting them. The service later passes its
 * record to a callback that keeps it in one process-wide state, where the campaign and network
 * getters look first.
 */
#include "app/mmp.h"

#include "app/analytics.h"
#include "app/consent.h"
#include "common/debug.h"
#include "model/context.h"
#include "services/services.h"
#include "services/settings.h"

#include <utility>

namespace velmora {

namespace {

struct mmp_state {
    bool initialized = false;
    // Empty until the service first reports a change. Until then get_attribution() asks the
    // service itself and doesn't keep the answer.
    std::optional<services::attribution_record> attribution;
};

mmp_state& state()
{
    return engine::process_wide<mmp_state>();
}

config const& tunables()
{
    return context::current().m_config;
}

services::attribution& service()
{
    return services::get().attribution();
}

// With three entries, indexes 0 to 2 pass while -1 and 3 do not. An index out of range makes the
// callers skip the event.
bool has_index(auto const& table, int index)
{
    return index >= 0 && std::cmp_less(index, table.size());
}

// These few events are tracked even while attribution is switched off.
void track_for_world(std::array<std::string, 3> const& tokens, int world_index)
{
    if (has_index(tokens, world_index))
        service().track_event({tokens[world_index]});
}

std::string or_none(std::string const& text)
{
    return text.empty() ? "none" : text;
}

} // namespace

void mmp::initialize(bool reset_previous_consent)
{
    bool const eea = consent::is_consent_form_available();
    debug::log("consent form available: " + to_text(eea));
    consent::print_purpose_consents();

    // Where no form applies, both consents count as given. Where one does, the player's answers
    // replace them, and refusing device access turns both false.
    consent::dma_parameters consents{.ad_personalization = true, .ad_user_data = true};
    if (eea) {
        consents = consent::get_dma_parameters_from_consent_form();
        debug::log(format_text("consent form: ad_personalization: {0}, ad_user_data: {1}", consents.ad_personalization,
            consents.ad_user_data));
    }
    start_sdk(eea, consents.ad_personalization, consents.ad_user_data, reset_previous_consent);
}

bool mmp::is_initialized()
{
    return state().initialized;
}

void mmp::start_sdk(bool eea, bool ad_personalization, bool ad_user_data, bool reset_previous_consent)
{
    service().start({.app_token = tunables().adjust_app_token,
        .sandbox = tunables().developer_build,
        .verbose = true,
        .on_attribution_changed = attribution_changed_delegate});
    track_third_party_sharing(eea, ad_personalization, ad_user_data, reset_previous_consent);
    debug::log(
        format_text("eea: {0}, ad_personalization: {1}, ad_user_data: {2}", eea, ad_personalization, ad_user_data));
    // Set last, so is_initialized() turns true only after the service has been started and the
    // consents reported.
    state().initialized = true;
}

void mmp::track_third_party_sharing(bool eea, bool ad_personalization, bool ad_user_data, bool reset_previous_consent)
{
    auto const digit = [](bool flag) { return flag ? "1" : "0"; };
    services::third_party_sharing const sharing{.partner = "google_dma",
        .options = {{"eea", digit(eea)}, {"ad_personalization", digit(ad_personalization)},
            {"ad_user_data", digit(ad_user_data)}}};
    // A reset sends the same options twice, first with sharing explicitly switched on and then in
    // the plain form, so the plain report is the last one sent.
    if (reset_previous_consent) {
        auto switched_on = sharing;
        switched_on.enabled = true;
        service().track_third_party_sharing(switched_on);
    }
    service().track_third_party_sharing(sharing);
}

void mmp::attribution_changed_delegate(services::attribution_record const& attribution)
{
    debug::log(format_text("attribution: network {0}, campaign {1}", attribution.network, attribution.campaign));
    // A later report replaces the earlier one, so the getters follow the newest attribution.
    state().attribution = attribution;
}

void mmp::update_session_ab_test(std::string const& name, std::string const& group)
{
    if (!is_enabled())
        return;
    // A player in no experiment is reported as "none" and not as an empty value.
    service().add_session_parameter("ab_name", or_none(name));
    service().add_session_parameter("ab_group", or_none(group));
}

bool mmp::is_enabled()
{
    return tunables().use_adjust;
}

void mmp::track(std::string const& token)
{
    if (is_enabled() && !token.empty())
        service().track_event({token});
}

void mmp::on_second_world_unlocked()
{
    track(services::settings().second_world_event);
}

void mmp::on_third_world_unlocked()
{
    try_fire_one_time_event(2, "DN_0");
    track(services::settings().third_world_event);
}

void mmp::world_0_all_items_unlocked()
{
    track(services::settings().all_items_event);
}

void mmp::on_max_number_reached(int world_index)
{
    track_for_world(services::settings().max_number_events, world_index);
}

void mmp::on_world_finished(int world_index)
{
    track_for_world(services::settings().world_finished_events, world_index);
}

void mmp::on_reset(int world_index, int claim_index)
{
    // The general event goes out for any reset, and the table can add one for this world and
    // claim. With a row of two tokens, claim 1 adds its own event and claim 2 adds nothing. The
    // world index must be checked first, because the claim check already reads that world's row.
    track(tunables().adjust_reset_event);
    auto const& grid = tunables().adjust_reset_events;
    if (has_index(grid, world_index) && has_index(grid[world_index], claim_index))
        track(grid[world_index][claim_index]);
}

void mmp::on_tutorial_complete()
{
    track(tunables().adjust_tutorial_event);
}

void mmp::on_rewarded_ad_watched()
{
    track(tunables().adjust_rewarded_event);
    on_ad_watched();
}

void mmp::on_rewarded_without_ad_watched()
{
    // on_ad_watched() is left out on purpose of the count: no ad was seen, unlike in the rewarded
    // and interstitial cases.
    track(services::settings().rewarded_without_ad_event);
}

void mmp::on_interstitial_ad_watched()
{
    track(services::settings().interstitial_event);
    on_ad_watched();
}

void mmp::on_purchase(
    std::string const& product_id, std::string const& transaction_id, float price, std::string const& currency)
{
    if (!is_enabled())
        return;
    // Placed ahead of the token check, so these events don't depend on a purchase token being
    // configured.
    fire_purchase_one_time_events(product_id);
    if (tunables().adjust_purchase_event.empty())
        return;
    analytics::log_event("adjust_sent_purchase");
    debug::error(transaction_id);
    service().track_event({.token = tunables().adjust_purchase_event,
        .revenue = price * analytics::revenue_multiplier,
        .currency = currency,
        .transaction_id = transaction_id});
}

std::optional<services::attribution_record> mmp::get_attribution()
{
    if (!is_enabled())
        return std::nullopt;
    return state().attribution ? state().attribution : service().current_record();
}

std::string mmp::get_campaign_name()
{
    auto const record = get_attribution();
    // "unknown" means there is no record, as when attribution is switched off; "none" means a
    // record whose campaign is empty.
    return record ? or_none(record->campaign) : "unknown";
}

std::string mmp::get_network_name()
{
    auto const record = get_attribution();
    return record ? or_none(record->network) : "unknown";
}

} // namespace velmora
