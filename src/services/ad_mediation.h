#pragma once

#include <functional>
#include <string>

namespace services {

enum class ad_kind { rewarded, interstitial };

enum class ad_event { loaded, load_failed, displayed, display_failed, clicked, revenue_paid, reward_received, hidden };

struct ad_info {
    std::string ad_unit_id;
    std::string ad_format;
    std::string network_name;
    std::string network_placement;
    std::string placement;
    std::string creative_id;
    double revenue_usd = 0;
    // Set with load_failed and display_failed.
    std::string error;

    std::string to_string() const;
};

// Loads and shows ads, one at a time for each kind. Events always arrive on a later frame.
class ad_mediation {
public:
    using listener = std::function<void(ad_event, ad_info const&)>;

    virtual ~ad_mediation() = default;

    virtual void set_user_consent(bool consent) = 0;
    // `on_ready` is never called when the start fails.
    virtual void initialize(std::string const& sdk_key, std::function<void()> on_ready) = 0;
    virtual void set_listener(ad_kind kind, listener on_event) = 0;

    virtual void load(ad_kind kind, std::string const& ad_unit_id) = 0;
    virtual bool is_ready(ad_kind kind) const = 0;
    // Ends in display_failed, or in displayed, revenue_paid, reward_received (a rewarded ad watched to its end),
    // hidden.
    virtual void show(ad_kind kind) = 0;

    // Opens the service's own status screen, for developers.
    virtual void show_debugger() = 0;
};

} // namespace services
