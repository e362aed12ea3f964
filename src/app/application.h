#pragma once

#include "common/subscriptions.h"
#include "engine/routine.h"
#include "model/hooks.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace velmora {

class cloud_save_service_interface;

// The root of the game, which no scene load touches. It owns the live save document and the running model, decides
// whether saving is allowed, and switches between universes.
class application final : public engine::owner, public app_hooks {
public:
    static constexpr int invalid_world_index = -1;
    // Timed events take the indices from common_save_data::events_start_index to this one.
    static constexpr int events_end_index = 999;
    static constexpr int tutorial_basic_event_index = 1000;

    // Rewards that wait for the main screen to show them. The amounts have been credited already.
    struct pending_reward_popup {
        std::int64_t mind_crystals = 0;
        std::int64_t multiplier = 0;
        std::int64_t power_crystals = 0;
        std::int64_t reality_crystals = 0;
        std::int64_t no_ads_pass = 0;
        std::int64_t time_warps_1d = 0;
        std::int64_t time_warps_7d = 0;
        std::int64_t time_warps_14d = 0;

        bool is_any() const;
    };

    static application& instance();

    application();
    ~application() override;

    // Has the day reminders pushed whenever the notification hooks gather theirs.
    void first_time_initialize();

    // Replaces `data` by the stored document. It always ends with a usable one, whatever was stored.
    void initialize_save_data();
    // Reads a document without making it the live one. Throws when the text is not a document.
    static std::shared_ptr<save_data> load_and_update_save_data_from_json_string(std::string_view save_data_json);

    void save() override;
    void save_on_cloud() override;
    void subscribe_on_user_data_change();
    bool is_need_to_enable_cloud_save() const;

    // Destroys the game scene, so run it on the global runner. A call during a running switch does nothing.
    engine::routine change_world(int world_index);

    void push_pending_reward(std::int64_t in_mind_crystals, std::int64_t in_multiplier, std::int64_t in_power_crystals,
        std::int64_t in_reality_crystals, std::int64_t no_ads_pass, std::int64_t time_warps_1d,
        std::int64_t time_warps_7d, std::int64_t time_warps_14d);

    // Reports each of the m_prev_ flags that is set to analytics, and clears it.
    void report_load_diagnostics();

    std::string get_mailus_url() const;
    static std::string get_store_url();
    static std::string get_store_write_review_url() { return get_store_url(); }

    bool saving_allowed = true;
    // Off while the game itself deletes the cloud copy, so that this is not taken for a deletion from elsewhere.
    bool save_data_listening = true;
    std::shared_ptr<cloud_save_service_interface> m_cloud_save_service_interface;
    // Empty until the first load.
    std::shared_ptr<save_data> data;
    // Made by the main screen at every load of the game scene, and empty while there is no such scene.
    std::unique_ptr<velmora::logic> logic;
    // Nothing reads or writes it: the engine's clock gives each frame its time.
    float m_delta_seconds = 0;

    // What a load of this launch found unreadable. Unlike the m_prev_ flags, these are never cleared.
    bool common_was_corruped = false;
    bool system_was_corruped = false;
    bool world_was_corruped = false;

    float m_seconds_since_start = 0;
    bool m_prev_loading_system = false;
    bool m_prev_loading_common = false;
    bool m_prev_loading_world = false;
    bool m_prev_corrupted_system = false;
    bool m_prev_corrupted_common = false;
    bool m_prev_corrupted_world = false;
    bool m_is_developer = false;
    pending_reward_popup m_pending_reward;
    // Stays set after the first switch: the game scene is then not the first of this launch.
    bool m_world_changing = false;

private:
    save_data& document() override;
    velmora::logic* running_logic() override { return logic.get(); }
    bool is_saving_allowed() const override { return saving_allowed; }
    bool is_developer() const override { return m_is_developer; }
    bool has_changed_world() const override { return m_world_changing; }
    void add_seconds_since_start(float seconds) override { m_seconds_since_start += seconds; }
    void push_pending_crystals(std::int64_t amount) override { push_pending_reward(amount, 0, 0, 0, 0, 0, 0, 0); }
    void on_write_failed() override;

    void on_cloud_copy_removed();

    subscriptions m_subscriptions;
    bool m_switch_running = false;
    bool m_write_failure_told = false;
};

} // namespace velmora
