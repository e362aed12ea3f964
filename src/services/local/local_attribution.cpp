/*
 * Answers attribution queries from one prepared record and writes each report as text to the
 * switchboard's record. The outcome of the start decides whether the prepared record is given out.
 */
#include "services/local/local_attribution.h"

#include "services/local/switchboard.h"

#include <fmt/format.h>

namespace services {

// The device id stands in the record as the adid until set_record replaces the record as a whole.
local_attribution::local_attribution(switchboard& calls, std::string device_id)
    : m_calls(calls)
    , m_record{.adid = std::move(device_id), .network = "Organic", .tracker_name = "Organic"}
{
}

void local_attribution::start(attribution_config config)
{
    m_calls.dispatch({"attribution.start", config.sandbox ? "sandbox" : "production"}, switchboard::needs::network,
        [this, on_changed = std::move(config.on_attribution_changed)](auto const& problem) {
            // Set before the callback, so that a callback which asks for current_record already
            // gets it. A later start that fails takes the attribution back.
            m_attributed = !problem;
            if (m_attributed && on_changed)
                on_changed(m_record);
        });
}

std::optional<attribution_record> local_attribution::current_record() const
{
    return m_attributed ? std::optional(m_record) : std::nullopt;
}

void local_attribution::add_session_parameter(std::string const& name, std::string const& value)
{
    m_calls.record({"attribution.add_session_parameter", name, value});
}

void local_attribution::track_event(attribution_event const& event)
{
    // Currency and transaction id are written only together with a revenue; an event without one
    // has empty details.
    auto details = event.revenue
        ? fmt::format("revenue={} currency={} transaction_id={}", *event.revenue, event.currency, event.transaction_id)
        : "";
    m_calls.record({"attribution.track_event", event.token, std::move(details)});
}

void local_attribution::track_ad_revenue(ad_revenue const& revenue)
{
    m_calls.record({"attribution.track_ad_revenue", revenue.source,
        fmt::format("revenue={} currency={} network={} ad_unit={} placement={}", revenue.revenue, revenue.currency,
            revenue.network, revenue.ad_unit, revenue.placement)});
}

void local_attribution::track_third_party_sharing(third_party_sharing const& sharing)
{
    std::vector<std::string> pairs;
    // Unset and false are different: with an option a=1, unset gives "a=1" and false gives
    // "enabled=false a=1".
    if (sharing.enabled)
        pairs.push_back(fmt::format("enabled={}", *sharing.enabled));
    for (auto const& [name, value] : sharing.options)
        pairs.push_back(fmt::format("{}={}", name, value));
    m_calls.record({"attribution.track_third_party_sharing", sharing.partner, fmt::to_string(fmt::join(pairs, " "))});
}

} // namespace services
