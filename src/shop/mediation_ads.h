#pragma once

#include "common/empty_stream.h"
#include "common/fields.h"
#include "services/ad_mediation.h"
#include "shop/ads.h"

#include <memory>
#include <string>

namespace velmora {

// The game's one live connection to ad mediation. It keeps an ad loaded, turns the service's callbacks into streams,
// and reports the revenue of every impression.
class mediation_ads : public engine::owner {
public:
    // One paid impression, as it is written to the database.
    struct revenue_log {
        std::string text;
        std::string time;

        RECORD_FIELDS(text, time)
    };

    // How long the service may take to put an ad on the screen before the showing counts as failed.
    static constexpr double display_timeout_seconds = 10;

    static mediation_ads& instance();
    // Puts another adapter in the place of this run's own, until the runtime ends; an empty one gives it back.
    static void set_instance(std::unique_ptr<mediation_ads> replacement);
    // Sends the analytics event that is named by the deployment's prefix for ads and this ending.
    static void log_event(std::string const& ending);

    // Returns at once. Attribution starts when the service is ready.
    void initialize(ads::action const& on_ready, bool use_interstitials, bool reset_previous_consent);
    void on_appplication_pause(bool /*pause_status*/) {}

    // These two answer from the last poll, which is up to a second old.
    bool is_reward_available() const;
    bool is_interstitial_available() const { return m_use_interstitials && m_inter_available; }
    void update_avilability();

    // Each ends in on_video_hidden or on_video_failed, also when there is no ad to show.
    void show_rewarded() { show(services::ad_kind::rewarded); }
    void show_interstitial();

    void load_rewarded_ad_now() { load(services::ad_kind::rewarded); }
    void load_inter_ad_now() { load(services::ad_kind::interstitial); }
    void initiate_delayed_ad_loading(float seconds, ads::ad_type type);

    // In mediation_ads_revenue.cpp.
    static void track_ad_revenue(services::ad_info const& ad);

    bool m_ad_is_on = false;
    empty_stream on_video_displayed;
    empty_stream on_video_hidden;
    empty_stream on_video_do_reward;
    empty_stream on_video_failed;

    // Of the rewarded ad that was loaded last.
    std::string m_loaded_ad_network;
    std::string m_loaded_ad_format;
    std::string m_loaded_ad_placement;
    std::string m_loaded_ad_ad_unit;
    std::string m_loaded_ad_creative;

private:
    void on_sdk_ready(ads::action const& on_ready, bool reset_previous_consent);
    void listen(services::ad_kind kind);
    void on_event(services::ad_kind kind, services::ad_event event, services::ad_info const& ad);
    void on_loaded(services::ad_kind kind, services::ad_info const& ad);
    void on_load_failed(services::ad_kind kind);
    void end_showing(services::ad_kind kind, empty_stream const& outcome);

    void load(services::ad_kind kind);
    void show(services::ad_kind kind);
    routine give_up_when_stalled(services::ad_kind kind);
    routine load_ad_delayed_sec_impl(float seconds, ads::ad_type type);
    routine update_per_second();

    bool m_reward_available = false;
    bool m_inter_available = false;
    int m_rewarded_retry_attempt = 0;
    int m_inter_retry_attempt = 0;
    bool m_use_interstitials = false;
    routine_handle m_display_timeout;
};

} // namespace velmora
