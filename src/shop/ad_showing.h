#pragma once

#include "common/routine_runner.h"
#include "common/subscriptions.h"

#include <optional>

namespace velmora {

// One showing of an ad: what its adapter has reported so far, and what it has taken from the game. The sound, the
// screen's sleep and the player's input come back when it is destroyed, however its flow ends.
class ad_showing {
public:
    // The message that covers the screen between the player's request and the ad.
    static routine show_opening_message();
    static routine hide_opening_message();

    // Takes all input, unseen, for as long as the guard lives. It bridges the time between the opening message and the
    // reward, in which the player could otherwise leave the universe or ask for a second ad.
    static engine::scope_guard block_input();

    ad_showing() = default;
    ad_showing(ad_showing const&) = delete;
    ad_showing& operator=(ad_showing const&) = delete;
    ~ad_showing();

    void mute();
    void keep_screen_awake();

    // Some networks report the reward only after the ad has closed.
    bool may_reward_late() const { return !rewarded && !failed; }
    routine wait_for_late_reward() const;

    bool rewarded = false;
    bool hidden = false;
    bool failed = false;
    subscriptions bindings;

private:
    bool m_muted = false;
    std::optional<bool> m_was_kept_awake;
};

} // namespace velmora
