#pragma once

#include "common/hook.h"
#include "engine/resources.h"
#include "engine/routine.h"

#include <cstdint>
#include <string>

namespace velmora {

class logic;
struct save_data;

// The application root: the live save document and the running model.
class app_hooks : public hook<app_hooks> {
public:
    virtual save_data& document() = 0;
    virtual logic* running_logic() = 0; // Null outside the game scene.

    virtual bool is_saving_allowed() const = 0;
    virtual void save() = 0;
    virtual void save_on_cloud() {}
    virtual void on_write_failed() {}

    virtual bool is_developer() const { return false; }
    virtual bool has_changed_world() const { return false; }
    virtual void add_seconds_since_start(float /*seconds*/) {}

    // Mind crystals that are credited already and wait to be shown.
    virtual void push_pending_crystals(std::int64_t /*amount*/) {}
};

// The network clock and the connection that it depends on.
class clock_hooks : public hook<clock_hooks> {
public:
    virtual std::int64_t now() const = 0; // In Unix seconds.
    virtual void advance(float frame_seconds) = 0;
    virtual bool is_connected() const = 0;

    // Synchronises the clock after the player's return.
    virtual engine::routine resynchronize() { co_return; }
};

// The main screen and the popups that the model opens.
class screen_hooks : public hook<screen_hooks> {
public:
    virtual bool has_focus() const { return true; }
    virtual bool is_main_screen_only() const { return true; }
    virtual bool is_processing_offline_earnings() const { return false; }
    virtual void on_model_ticked() {}

    // These start their popup and return.
    virtual void show_level_toast(const std::string& /*message*/) {}
    virtual void show_crystal_reward(int /*mind_crystals*/, int /*power_crystals*/, bool /*then_interstitial*/) {}
    virtual void show_game_over() {}

    // These end when their popup has closed.
    virtual engine::routine show_offline_earnings() { co_return; }
    virtual engine::routine show_equivalent(std::string /*message*/, engine::sprite /*icon*/) { co_return; }
    virtual engine::routine wait_for_connection() { co_return; }
};

// Ads, the store, and the popups that hold a reward or an offer still while they show it.
class shop_hooks : public hook<shop_hooks> {
public:
    virtual void initialize_ads() {}
    virtual bool is_watching_ad() const { return false; }
    virtual bool is_ad_watched_recently() const { return false; }
    virtual void reset_interstitial_cooldown() {}
    virtual bool is_purchasing() const { return false; }
    virtual bool is_free_reward_renewal_blocked() const { return false; }
    virtual bool is_special_offer_renewal_blocked() const { return false; }
};

// Analytics, attribution and the games service.
class report_hooks : public hook<report_hooks> {
public:
    virtual void log_event(const std::string& /*name*/) {}
    virtual void on_achievement(const std::string& /*name*/) {}

    virtual void try_fire_one_time_event(int /*world_index*/, const std::string& /*key*/) {}
    virtual void on_max_number_reached(int /*world_index*/) {}
    virtual void on_world_finished(int /*world_index*/) {}
    virtual void on_reset(int /*world_index*/, int /*earlier_time_travels*/, bool /*keep_progress*/) {}
    virtual void on_second_world_unlocked() {}
    virtual void on_third_world_unlocked() {}
    virtual void world_0_all_items_unlocked() {}

    virtual void complete_basic_achievement(const std::string& /*id*/) {}
};

} // namespace velmora
