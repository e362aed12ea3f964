#pragma once

#include "engine/lifetime.h"
#include "services/ad_mediation.h"

#include <map>

namespace services {

class sheets;
class switchboard;

// Ad mediation whose every ad is a card with a countdown. Besides "initialize", "load" and "show", the switchboard
// knows "ads.reward": delayed, the reward comes after the ad is hidden; failed, it never comes.
class local_ads : public ad_mediation, public engine::owner {
public:
    local_ads(switchboard& calls, sheets& screens)
        : m_calls(calls)
        , m_sheets(screens)
    {
    }

    void set_user_consent(bool consent) override;
    void initialize(std::string const& sdk_key, std::function<void()> on_ready) override;
    void set_listener(ad_kind kind, listener on_event) override { m_slots[kind].on_event = std::move(on_event); }

    void load(ad_kind kind, std::string const& ad_unit_id) override;
    bool is_ready(ad_kind kind) const override;
    void show(ad_kind kind) override;
    void show_debugger() override;

    // Drops the loaded ad without telling anyone, as happens when one goes stale.
    void expire(ad_kind kind) { m_slots[kind].loaded = false; }
    // What the impressions of later loads earn, and which network serves them.
    void set_revenue(double usd) { m_revenue_usd = usd; }
    void set_network_name(std::string name) { m_network_name = std::move(name); }

private:
    struct slot {
        listener on_event;
        ad_info ad;
        bool loaded = false;
    };

    void display(ad_kind kind, ad_info const& ad);
    void finish(ad_kind kind, ad_info const& ad, bool watched);
    void report(ad_kind kind, ad_event event, ad_info ad, std::string error = {});

    switchboard& m_calls;
    sheets& m_sheets;
    std::map<ad_kind, slot> m_slots;
    bool m_on_screen = false;
    double m_revenue_usd = 0;
    std::string m_network_name = "Local";
};

} // namespace services
