#pragma once

#include "engine/future.h"
#include "services/ad_mediation.h"

#include <optional>
#include <string>
#include <vector>

namespace services {

// An account on this device that the chooser offers.
struct device_account {
    std::string name;
    std::string email;
};

// The screens that the local services put in front of the player. Each answers when it has gone again.
class sheets {
public:
    virtual ~sheets() = default;

    // True when the ad ran to its end.
    virtual engine::future<bool> play_ad(ad_kind kind) = 0;
    virtual void show_ad_status(bool rewarded_ready, bool interstitial_ready) = 0;
    virtual engine::future<bool> confirm_purchase(std::string const& title, std::string const& price) = 0;
    // Says that the store could not take a purchase, which may go through when tried again.
    virtual void tell_purchase_failed() = 0;
    // Nothing when the player cancels.
    virtual engine::future<std::optional<device_account>> choose_account(std::vector<device_account> accounts) = 0;
};

} // namespace services
