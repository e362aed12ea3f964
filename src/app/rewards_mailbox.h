#pragma once

#include "common/fields.h"
#include "engine/routine.h"

#include <cstdint>

namespace velmora {

// The one-time grant that support can leave for a player in the realtime database.
class rewards_mailbox {
public:
    rewards_mailbox() = delete;

    // Grants what is waiting and removes it. It also finds out whether the player is a developer.
    static engine::routine check_for_rewards();

private:
    struct reward_entry_t {
        std::int64_t mind_crystals = 0;
        bool no_ads_pass = false;
        std::int64_t power_crystals = 0;
        std::int64_t reality_crystals = 0;
        bool disable_interstitials = false;

        RECORD_FIELDS(mind_crystals, no_ads_pass, power_crystals, reality_crystals, disable_interstitials)
    };

    static engine::routine collect_reward();
    static void grant(reward_entry_t const&);
};

} // namespace velmora
