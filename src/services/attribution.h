/*
 * Defines the interface to an install attribution service and the plain records passed through it.
 * The configuration goes in at the start with a callback for attribution changes; events, ad
 * revenue and sharing choices are then reported one call at a time.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace services {

// Where this install came from.
struct attribution_record {
    std::string adid;
    std::string network;
    std::string adgroup;
    std::string campaign;
    std::string creative;
    std::string click_label;
    std::string tracker_name;
    std::string tracker_token;
    std::string cost_type;
    // Empty means that no cost is known, which differs from a cost of 0.
    std::optional<double> cost_amount;
    std::string cost_currency;
};

struct attribution_config {
    std::string app_token;
    bool sandbox = false;
    bool verbose = false;
    std::function<void(attribution_record const&)> on_attribution_changed;
};

struct attribution_event {
    std::string token;
    // Empty for an event that carries no money; `currency` has a meaning only beside an amount.
    std::optional<double> revenue;
    std::string currency;
    std::string transaction_id;
};

struct ad_revenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string ad_unit;
    std::string placement;
};

struct third_party_sharing {
    // Nothing leaves the sharing state as it is.
    std::optional<bool> enabled;
    std::string partner;
    // Name and value pairs in a list, which keeps their order and allows a name to repeat.
    std::vector<std::pair<std::string, std::string>> options;
};

// Measures which campaigns bring players, and what those players go on to do.
class attribution {
public:
    virtual ~attribution() = default;

    virtual void start(attribution_config config) = 0;
    // Empty while there is no record to give.
    virtual std::optional<attribution_record> current_record() const = 0;

    virtual void add_session_parameter(std::string const& name, std::string const& value) = 0;
    virtual void track_event(attribution_event const& event) = 0;
    virtual void track_ad_revenue(ad_revenue const& revenue) = 0;
    virtual void track_third_party_sharing(third_party_sharing const& sharing) = 0;
};

} // namespace services
