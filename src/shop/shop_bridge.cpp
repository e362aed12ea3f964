/*
 * Passes each request on to the part of the shop that handles it and keeps no state of its own.
 * Most calls go to the process-wide ads and purchaser objects, and the rest to static members, so
 * no shop window has to be open.
 */
#include "shop/shop_bridge.h"

#include "shop/ads.h"
#include "shop/free_reward_controller.h"
#include "shop/mediation_ads.h"
#include "shop/mind_crystals.h"
#include "shop/purchaser.h"
#include "shop/shop_controller.h"
#include "shop/special_offer_controller.h"

namespace velmora {

shop_bridge::shop_bridge()
{
    // All three bases have an install of their own, so each call has to name its base; a bare
    // install would be ambiguous.
    shop_hooks::install();
    monetization_hooks::install();
    shop_access::install();
}

void shop_bridge::initialize_ads()
{
    ads::instance().initialize();
}

void shop_bridge::start_ad_mediation(bool reset_previous_consent)
{
    // Hands over the interstitial setting as it stands at this moment, so ads has to know it
    // before mediation starts.
    mediation_ads::instance().initialize({}, ads::instance().is_interstitials_enabled(), reset_previous_consent);
}

void shop_bridge::on_appplication_pause(bool paused)
{
    ads::instance().on_appplication_pause(paused);
}

bool shop_bridge::is_watching_ad() const
{
    return ads::instance().is_watching();
}

bool shop_bridge::is_ad_watched_recently() const
{
    return ads::instance().is_ad_watched_recently();
}

bool shop_bridge::is_free_reward_renewal_blocked() const
{
    return free_reward_controller::s_block_renew;
}

void shop_bridge::reset_interstitial_cooldown()
{
    // The false says that this is not a first opening.
    ads::instance().initialize_interstitial_ads_and_reset_cooldown(false);
}

void shop_bridge::start_purchaser()
{
    // Once the store is ready, a repeated call only clears the record of an earlier failure.
    purchaser::instance().initialize();
}

void shop_bridge::apply_no_ads_pass()
{
    shop_controller::apply_no_ads_pass();
}

bool shop_bridge::is_purchasing() const
{
    // Stays true from the start of a purchase until it is delivered or fails, or until 20 seconds
    // after the shop closes without an answer.
    return purchaser::instance().is_purchasing();
}

bool shop_bridge::is_special_offer_renewal_blocked() const
{
    return special_offer_controller::s_block_renew;
}

bool shop_bridge::is_rewarded_ads_available() const
{
    return ads::instance().is_rewarded_ads_available();
}

void shop_bridge::watch_rewarded(result_action on_watched)
{
    ads::instance().watch_rewarded(on_watched);
}

task<bool> shop_bridge::watch_rewarded_and_wait(result_action on_watched)
{
    // The task goes back without being awaited here, so the caller has to await it to learn the
    // result.
    return ads::instance().watch_rewarded_and_wait(std::move(on_watched));
}

void shop_bridge::initialize_interstitial_ads_and_reset_cooldown(bool first_open)
{
    ads::instance().initialize_interstitial_ads_and_reset_cooldown(first_open);
}

routine shop_bridge::offer_interstitial()
{
    return ads::offer_interstitial();
}

void shop_bridge::open_crystal_shop()
{
    mind_crystals::open_shop();
}

task<bool> shop_bridge::pay_mind_crystals(std::int64_t price)
{
    return mind_crystals::pay(price);
}

} // namespace velmora
