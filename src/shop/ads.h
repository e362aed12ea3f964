#pragma once

#include "common/routine_runner.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace velmora {

// The one service through which screens ask for an ad. A placement hands it an action and credits its reward there.
// It also tells the rest of the game when to keep out of an ad's way.
class ads : public engine::owner {
public:
    using action = std::function<void()>;
    using result_action = std::function<void(bool rewarded)>;

    enum class ad_type { rewarded, interstitials, banner };

    // Which adapters are in use.
    struct configuration {
        bool enabled = true;
        bool use_standby_rewarded_ads = false;
        bool use_idle_ads_adapter_b = false;
        bool use_mediation_ads = true;

        static configuration defaults() { return {}; }
    };

    static ads& instance();

    ads();
    ads(configuration adapters, bool enable_interstitials);

    void initialize() const;
    bool enabled() const { return m_configuration.enabled; }
    void on_appplication_pause(bool pause_status);

    // Whether a watch button may be pressed. Cheap enough to ask every frame.
    bool is_rewarded_ads_available(bool force_real_check = false) const;
    // Returns at once. The action gets true after a watched ad, and also when no ad could be loaded in time.
    void watch_rewarded(result_action const& on_watched, int type = 0);
    // The same, ending with the flow. The action is dropped if the caller ends first, so it may use the caller's
    // locals.
    task<bool> watch_rewarded_and_wait(result_action on_watched = {});

    bool is_watching() const;
    // An ad takes the focus away, and the moments after it must not pass for a return to the game.
    bool is_ad_watched_recently() const;

    // Interstitials, which are switched off in this build: ads_interstitials.cpp

    // What a window awaits once it has closed. It takes one frame unless an interstitial is due.
    static routine offer_interstitial();

    bool is_interstitials_enabled() const { return m_enable_interstitials; }
    void initialize_interstitial_ads_and_reset_cooldown(bool first_open);
    void reset_interstitial_ads_cooldown(bool first_open);
    bool is_interstitial_ads_cooldown_passed() const { return m_inter_ads_cooldown <= 0; }
    bool is_interstitials_can_be_shown_to_the_user() const;
    bool is_interstitial_ads_available(bool force_real_check = false) const;
    routine watch_interstitial_if_needed_and_wait(action on_ad_started);
    routine_handle watch_interstitial(action on_watched);

private:
    struct alternate_path;

    std::vector<routine_handle> start_rewarded_flows(result_action const& on_watched);

    // The rewarded flow and the steps that the other flows share with it: ads_rewarded.cpp
    routine mediation_watch_rewarded_impl(result_action on_watched);
    routine grant_without_ad(result_action on_watched);
    routine last_time_watched_impl();
    static task<bool> wait_for_load(std::function<bool()> is_ready);
    static void report_result(result_action const& on_watched, bool rewarded);

    // The flows of the other networks: ads_alternates.cpp
    routine adapter_a_watch_rewarded_impl(result_action on_watched);
    routine adapter_b_watch_rewarded_impl(result_action on_watched);
    routine standby_watch_rewarded_impl(result_action on_watched);
    routine follow(alternate_path path, result_action on_watched);

    bool are_interstitials_switched_on() const;
    routine set_up_interstitials(bool first_open);
    routine mediation_watch_interstitial_impl(action on_watched);
    routine update_per_second();

    configuration const m_configuration;
    std::int64_t m_last_time_ad_watched = 0;
    bool m_is_watching = false;
    bool const m_valid_store = true;
    bool m_app_focused = true;
    float m_inter_ads_cooldown = std::numeric_limits<float>::max();
    bool m_inter_ads_initialized = false;
    bool m_is_attribution_allows_initerstitial_ads = false;
    bool const m_enable_interstitials;
};

} // namespace velmora
