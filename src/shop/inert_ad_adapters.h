#pragma once

#include "common/empty_stream.h"
#include "engine/component.h"
#include "shop/ads.h"

#include <string>

namespace velmora {

// The place for an ad network that is not connected in this build. Until a subclass connects one, it loads nothing,
// shows nothing and never has an ad.
class inert_ad_adapter : public engine::component {
public:
    using component::component;

    bool is_reward_available() const { return m_reward_available; }
    virtual void show_rewarded() {}
    routine update_per_second() { co_await next_frame(); }

    float m_time_without_ads = 0;
    bool m_ad_is_on = false;
    bool m_rewarded_shown = false;
    bool m_reward_available = false;

    empty_stream on_video_started;
    empty_stream on_ad_opening;
    empty_stream on_video_closed;
    empty_stream on_video_do_reward;
    empty_stream on_video_failed;
};

// The network to fall back on, which may only serve copies of the game that came from the official store.
class standby_rewarded_ads : public inert_ad_adapter {
public:
    static constexpr char network_name[] = "standby";
    static inline engine::ref<standby_rewarded_ads> instance;

    explicit standby_rewarded_ads(engine::object root, ads::configuration adapters = ads::configuration::defaults());

    std::string const& get_rewarded_ad_id() const { return rewarded_ad_id; }
    void create_and_load_video() {}
    void load_video_rewarded_ad() const;

    std::string const rewarded_ad_id;
    std::string const test_rewarded_ad_id;

private:
    void on_start() override;
    void on_frame() override;

    ads::configuration const m_configuration;
};

// The network that the `fan_test` tunable prefers whenever it has an ad.
class idle_ads_adapter_a : public inert_ad_adapter {
public:
    static constexpr char network_name[] = "network_a";
    static inline engine::ref<idle_ads_adapter_a> instance;

    using inert_ad_adapter::inert_ad_adapter;

    void load() const;
};

// A second mediation. The first one that is made outlives its scene; later ones remove themselves.
class idle_ads_adapter_b : public inert_ad_adapter {
public:
    // One line of the network's own log.
    struct log_record {
        std::string text;
        std::string time;
    };

    static constexpr char network_name[] = "network_b";
    static inline engine::ref<idle_ads_adapter_b> instance;

    using inert_ad_adapter::inert_ad_adapter;

    void update_avilability() {}
    void on_appplication_pause(bool /*pause_status*/) {}
    static void HandleLog(std::string const& text);

private:
    void on_create() override;
    void on_start() override;
};

// A video network that no flow uses.
class spare_video_ads : public inert_ad_adapter {
public:
    static inline engine::ref<spare_video_ads> instance;

    using inert_ad_adapter::inert_ad_adapter;

    void load_video_rewarded_ad() {}

    std::string m_surfacing_id = "rewardedVideo";

private:
    void on_frame() override;
};

} // namespace velmora
