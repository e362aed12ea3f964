/*
 * Books the revenue of one paid ad impression and passes it on to the reporting channels that the
 * tunables switch on. on_event() in the adapter calls track_ad_revenue() for a revenue_paid event.
 * The method is static and works from the ad's data and the live model, without any adapter state.
 */
#include "shop/mediation_ads.h"

#include "app/analytics.h"
#include "app/network_time.h"
#include "common/fields_json.h"
#include "engine/ascii.h"
#include "model/live.h"
#include "services/analytics.h"
#include "services/attribution.h"
#include "services/realtime_database.h"
#include "services/services.h"
#include "services/settings.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr char revenue_currency[] = "USD";

void write_to_database(services::ad_info const& ad)
{
    mediation_ads::revenue_log const entry{ad.to_string(), network_time::instance().get_time().to_string()};
    services::get().realtime().push({"logs", context::current().m_user_id.m_value}, fields_json::to_text(entry));
}

// The name is lowered first and the tags are compared as they stand, so fragments and exact names
// must be lower case to match. "Sample Ads" becomes "sample ads", which matches the fragment
// "sample". The first matching network wins and ends the search, so the order in the settings
// matters.
void report_network(std::string name)
{
    name = engine::ascii_lower(std::move(name));
    auto const is_in_name = [&name](std::string const& fragment) { return name.find(fragment) != std::string::npos; };

    for (auto const& network : services::settings().ad_network_tags) {
        // The check for an empty name keeps an ad without a network name from equalling a network
        // whose exact_name is empty.
        if (std::ranges::any_of(network.fragments, is_in_name) || (!name.empty() && name == network.exact_name)) {
            analytics::log_event("rewarded_by_" + network.tag);
            return;
        }
    }
}

void report_impression(services::ad_info const& ad)
{
    services::event_parameters const parameters{
        {"ad_platform", services::settings().ad_platform_name},
        {"ad_source", ad.network_name},
        {"ad_unit_name", ad.ad_unit_id},
        {"ad_format", ad.ad_format},
        {"currency", revenue_currency},
        {"value", ad.revenue_usd},
    };
    // Both events carry identical parameters, so their values must not be added together.
    for (auto const* event : {"ad_impression", "revenue_all"})
        services::get().analytics().log_event(event, parameters);
}

void report_to_attribution(services::ad_info const& ad)
{
    services::get().attribution().track_ad_revenue({.source = services::settings().ad_revenue_source,
        .revenue = ad.revenue_usd,
        .currency = revenue_currency,
        .network = ad.network_name,
        .ad_unit = ad.ad_unit_id,
        .placement = ad.placement});
}

} // namespace

void mediation_ads::track_ad_revenue(services::ad_info const& ad)
{
    // The total is updated and saved before any report and whatever the tunables say. The reports
    // are independent of one another; the one to attribution needs two tunables at once.
    live::common().total_ad_revenue += static_cast<float>(ad.revenue_usd);
    live::save();

    auto const& tunables = live::tunables();
    if (tunables.send_ad_impression_to_database)
        write_to_database(ad);
    if (tunables.send_ad_network_name_event)
        report_network(ad.network_name);
    if (tunables.ad_impression_test2)
        report_impression(ad);
    if (tunables.use_adjust && tunables.send_ad_impression_to_adjust)
        report_to_attribution(ad);
}

} // namespace velmora
