/*
 * Joins three interfaces in one object without data members. The overrides are private, so callers
 * reach them through the interfaces and need not know the shop's own headers.
 */
#pragma once

#include "app/monetization_hooks.h"
#include "app/shop_access.h"
#include "model/hooks.h"

namespace velmora {

// Answers what the model, the application and the other windows ask of ads, the store and the offers.
class shop_bridge final : public shop_hooks, public monetization_hooks, public shop_access {
public:
    // Installs the object for all three interfaces, so it has to be constructed before anyone asks
    // through them.
    shop_bridge();

private:
    void initialize_ads() override;
    void start_ad_mediation(bool reset_previous_consent) override;
    void on_appplication_pause(bool paused) override;
    bool is_watching_ad() const override;
    bool is_ad_watched_recently() const override;
    bool is_free_reward_renewal_blocked() const override;
    // The same as initialize_interstitial_ads_and_reset_cooldown with false.
    void reset_interstitial_cooldown() override;

    void start_purchaser() override;
    void apply_no_ads_pass() override;
    bool is_purchasing() const override;
    bool is_special_offer_renewal_blocked() const override;

    bool is_rewarded_ads_available() const override;
    void watch_rewarded(result_action on_watched) override;
    // Unlike watch_rewarded, gives the caller something to wait for.
    task<bool> watch_rewarded_and_wait(result_action on_watched) override;
    void initialize_interstitial_ads_and_reset_cooldown(bool first_open) override;
    routine offer_interstitial() override;
    void open_crystal_shop() override;
    task<bool> pay_mind_crystals(std::int64_t price) override;
};

} // namespace velmora
