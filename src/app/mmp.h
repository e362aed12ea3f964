#pragma once

#include "services/attribution.h"

#include <optional>
#include <string>

namespace velmora {

// Reports to install attribution: milestones of play, revenue, and events that fire at most once per install.
class mmp {
public:
    mmp() = delete;

    static void initialize(bool reset_previous_consent);
    static bool is_initialized();
    static void update_session_ab_test(std::string const& name, std::string const& group);

    // The event can fire once the launch count and the minutes since the first launch both exceed their thresholds.
    static void register_one_time_event(int index, std::string const& key, std::string const& event_id,
        int in_num_sessions, int in_minutes_since_first_open);
    static void register_one_time_event(
        std::string const& key, std::string const& event_id, int in_num_sessions, int in_minutes_since_first_open);
    static void try_fire_one_time_event(int index, std::string const& key);
    static void try_fire_one_time_event(std::string const& key);
    static void send_ad_and_purchase_dependent_one_time_events(bool is_called_from_purchase);

    static void on_second_world_unlocked();
    static void on_third_world_unlocked();
    static void world_0_all_items_unlocked();
    static void on_max_number_reached(int world_index);
    static void on_world_finished(int world_index);
    static void on_reset(int world_index, int claim_index);
    static void on_tutorial_complete();

    static void on_rewarded_ad_watched();
    static void on_rewarded_without_ad_watched();
    static void on_interstitial_ad_watched();
    static void on_purchase(
        std::string const& product_id, std::string const& transaction_id, float price, std::string const& currency);

    static std::optional<services::attribution_record> get_attribution();
    static std::string get_campaign_name();
    static std::string get_network_name();
    static void log_mmp_data_to_db();
    static void send_debug_analytics_events();

    // Both make a text fit for the name of an analytics event.
    static std::string fix_string(std::optional<std::string> const& text);
    static std::string fix_string_2(std::optional<std::string> const& text, int limit);

private:
    static bool is_enabled();
    // Does nothing while attribution is switched off, or for an empty token.
    static void track(std::string const& token);

    static void start_sdk(bool eea, bool ad_personalization, bool ad_user_data, bool reset_previous_consent);
    static void track_third_party_sharing(
        bool eea, bool ad_personalization, bool ad_user_data, bool reset_previous_consent);
    static void attribution_changed_delegate(services::attribution_record const& attribution);
    static void fire_purchase_one_time_events(std::string const& product_id);
    static void on_ad_watched();
};

} // namespace velmora
