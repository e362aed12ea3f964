#pragma once

#include "common/fields.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// The progress that all universes share. Times are Unix seconds of the network clock, and days are days of the year.
struct common_save_data {
    static constexpr int world_count = 3;
    static constexpr int events_start_index = 100;
    static constexpr std::size_t watched_ads_max_count = 40;
    // Only whether there are any is read, so the latest hundred say all that the list must.
    static constexpr std::size_t purchases_max_count = 100;
    // The store's deliveries wait for a place in this list, so that the document stays far below what the game reads
    // however many transactions the store holds.
    static constexpr std::size_t delivered_transactions_max_count = 1000;
    // A longer id is remembered by its digest, which is as long as this.
    static constexpr std::size_t delivered_transaction_max_length = 71;

    // One of the separate daily rewards.
    struct free_reward {
        // What `type` and `free_reward_type` hold.
        enum kind { mind_crystals, quick_warps, power_crystals, kind_count };

        std::int64_t amount = 0;
        std::int64_t day = 0;
        std::int64_t type = 0;
        std::int64_t day_rewarded = 0;

        RECORD_FIELDS(amount, day, type, day_rewarded)
    };

    struct watched_ad_t {
        int type = 0;
        std::int64_t time = 0;

        RECORD_FIELDS(type, time)
    };

    struct marketing_t {
        std::vector<std::string> one_time_fired_event_ids;
        std::int64_t event_number_for_player = 0;
        int current_event_id = 0;
        std::int64_t event_start_day = 0;

        RECORD_FIELDS(one_time_fired_event_ids, event_number_for_player, current_event_id, event_start_day)
    };

    // How far the player came in a past timed event.
    struct event_progress {
        std::int64_t start_time = 0;
        std::int64_t end_time = 0;
        int world_index = 0;
        int latest_rank = 1;
        std::int64_t laters_points = 0;
        int fake_end_event_rank = 1;
        int max_rewards = 0;

        RECORD_FIELDS(start_time, end_time, world_index, latest_rank, laters_points, fake_end_event_rank, max_rewards)
    };

    bool is_game_event() const { return world_index >= events_start_index; }

    // The first universe and each other one that is unlocked.
    int count_open_worlds() const;

    // Appends to the history of watched ads, which keeps only the latest.
    void add_watched_ad(std::int64_t time);

    // Appends the price of a delivered purchase, keeping only the latest.
    void add_purchase(float price);

    // Whether the goods of this store transaction are in the document already, by the key under which the shop
    // remembers it. An empty key is never.
    bool has_delivered(std::string const& transaction_key) const;

    int world_index = 0;
    std::vector<float> purchases; // The price of every delivered purchase.
    float total_ad_revenue = 0;
    bool tutorial = true; // The first-run tutorial is still pending.
    int tutorial_step = 0;
    bool first_ever_manager_bought = false;
    std::int64_t first_open_time = 0;

    std::int64_t crystals = 0; // Mind crystals.
    std::int64_t quick_warps_available = 0;
    std::int64_t free_speed_boost_time = 0; // When the free boost may be taken again.
    std::int64_t free_profit_boost_time = 0;
    std::int64_t power_crystals = 0;
    std::int64_t reality_crystals = 0;
    std::int64_t free_reward_amount = 0;
    std::int64_t free_reward_end_time = 0;
    std::int64_t free_reward_type = 0;
    std::int64_t time_warps_1d = 0;
    std::int64_t time_warps_7d = 0;
    std::int64_t time_warps_14d = 0;
    std::int64_t num_accelerators_to_use = 0;
    std::vector<free_reward> free_rewards;

    std::int64_t offer_end_time = 0;
    std::int64_t offer_available = 1;
    std::int64_t offer_initial_count = 1;
    std::int64_t offer_version = 1;

    std::int64_t after_offline_ads_available = 4;
    std::int64_t after_offline_ads_day = 0;
    std::int64_t reset_ads_available = 20;
    std::int64_t reset_ads_day = 0;
    std::int64_t sessions_count = 0;
    std::int64_t ad_watched_count = 0;
    std::vector<watched_ad_t> watched_ads;
    std::int64_t first_time_offer_end_time = 0;
    std::int64_t ad_watch_energy_boost = 2; // The factor of the profit boost.
    std::int64_t free_time_warp_ready_time = 0;
    std::vector<int> unlocked_worlds;
    bool show_rate_app = true;
    std::int64_t num_time_travels = 0;

    bool ach_googol_energy = false;
    bool ach_googol_dark_energy = false;
    bool ach_dicillion_energy = false;
    bool ach_dicillion_dark_energy = false;
    bool ach_all_unlocked_w0 = false;
    bool ach_unlocked_w1 = false;
    bool ach_unlocked_w2 = false;
    bool ach_finish = false;
    bool ach_travel_10 = false;
    bool ach_travel_100 = false;

    std::int64_t no_ads_pass_end_time = 0;
    std::int64_t premium_pass_end_time = 0;
    std::int64_t premium_pass_last_reward_time = 0;
    std::int64_t premium_pass_world_index = 0;
    std::int64_t premium_pass_duration_s = 0;
    std::int64_t premium_pass_reward_period_s = 0;
    std::int64_t premium_pass_crystals_reward_per_period = 0;
    std::int64_t premium_pass_multiplier_one_time = 0;

    bool w0_fnsh = false; // The universe has been finished at least once.
    bool w1_fnsh = false;
    bool w2_fnsh = false;
    bool world_0_all_items_unlocked = false;
    bool no_ads_forever = false;
    bool is_cloud_save_visited = false;
    marketing_t marketing;
    std::vector<event_progress> events_progresses;
    // The store's ids of delivered purchases, written with their goods, so that a transaction that the store reports
    // again is not delivered twice. Only those that the store may still report are kept (purchaser::on_store_ready).
    std::vector<std::string> delivered_transactions;

    RECORD_FIELDS(world_index, purchases, total_ad_revenue, tutorial, tutorial_step, first_ever_manager_bought,
        first_open_time, crystals, quick_warps_available, free_speed_boost_time, free_profit_boost_time, power_crystals,
        reality_crystals, free_reward_amount, free_reward_end_time, free_reward_type, time_warps_1d, time_warps_7d,
        time_warps_14d, num_accelerators_to_use, free_rewards, offer_end_time, offer_available, offer_initial_count,
        offer_version, after_offline_ads_available, after_offline_ads_day, reset_ads_available, reset_ads_day,
        sessions_count, ad_watched_count, watched_ads, first_time_offer_end_time, ad_watch_energy_boost,
        free_time_warp_ready_time, unlocked_worlds, show_rate_app, num_time_travels, ach_googol_energy,
        ach_googol_dark_energy, ach_dicillion_energy, ach_dicillion_dark_energy, ach_all_unlocked_w0, ach_unlocked_w1,
        ach_unlocked_w2, ach_finish, ach_travel_10, ach_travel_100, no_ads_pass_end_time, premium_pass_end_time,
        premium_pass_last_reward_time, premium_pass_world_index, premium_pass_duration_s, premium_pass_reward_period_s,
        premium_pass_crystals_reward_per_period, premium_pass_multiplier_one_time, w0_fnsh, w1_fnsh, w2_fnsh,
        world_0_all_items_unlocked, no_ads_forever, is_cloud_save_visited, marketing, events_progresses,
        delivered_transactions)
};

} // namespace velmora
