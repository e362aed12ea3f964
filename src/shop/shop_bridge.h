#pragma once

#include "app/monetization_hooks.h"
#include "model/hooks.h"

namespace velmora {

// Answers what the model and the application ask of ads, the store and the offers, which lie in a layer above them.
class shop_bridge final : public shop_hooks, public monetization_hooks {
public:
    shop_bridge();

private:
    void initialize_ads() override;
    void start_ad_mediation(bool reset_previous_consent) override;
    void on_appplication_pause(bool paused) override;
    bool is_watching_ad() const override;
    bool is_ad_watched_recently() const override;
    bool is_free_reward_renewal_blocked() const override;
    void reset_interstitial_cooldown() override;

    void start_purchaser() override;
    void apply_no_ads_pass() override;
    bool is_purchasing() const override;
    bool is_special_offer_renewal_blocked() const override;
};

} // namespace velmora
