/*
 * Runs the popup about offline earnings from its opening to the end of all that follows it. The
 * player's answer comes back from ask_to_watch; an ad may then run, and a rewarded ad or a pass
 * credits the pending energy again. The pending amount in the world feeds both the display and the
 * credit, so it is cleared only after the credit is done.
 */
#include "shop/after_offline_controller.h"

#include "app/analytics.h"
#include "common/debug.h"
#include "common/helpers.h"
#include "common/localization.h"
#include "common/saturating_cast.h"
#include "model/live.h"
#include "model/logic.h"
#include "shop/ads.h"
#include "shop/get_more_after_offline_controller.h"

#include <algorithm>

namespace velmora {

namespace {

void credit_pending_again()
{
    live::model().add_energy(live::world().pending_offline_energy);
}

void clear_pending()
{
    live::world().pending_offline_energy = 0;
    live::world().pending_offline_duration = 0;
    live::save();
}

// The daily use is spent whether or not the ad pays.
task<bool> watch_ad()
{
    auto& uses = live::common().after_offline_ads_available;
    // The floor of 1 keeps the count from going below 0: 3 becomes 2, and 0 stays 0.
    uses = std::max<std::int64_t>(uses, 1) - 1;
    return ads::instance().watch_rewarded_and_wait([](bool rewarded) {
        if (rewarded)
            analytics::log_event("ad_after_offline_rewarded");
    });
}

} // namespace

routine after_offline_controller::show_and_wait()
{
    // Held through the ad and the later popups, until this routine ends.
    auto const processing = engine::hold_flag(m_processing_offline_earnings);
    bool const wants_ad = co_await ask_to_watch();
    debug::log("after_offline_controller hide");

    bool rewarded = false;
    if (wants_ad)
        rewarded = co_await watch_ad();
    // Read after the ad, so a pass gained while the popup was open counts.
    bool const has_pass = live::model().is_no_ads_pass_active();
    if (rewarded)
        credit_pending_again();
    if (has_pass)
        credit_pending_again();
    if (rewarded || has_pass)
        co_await settle_doubled_earnings();

    // Needed for the path without doubling; after settle_doubled_earnings the amounts are already
    // 0.
    clear_pending();
    if (!live::common().tutorial)
        ads::instance().initialize_interstitial_ads_and_reset_cooldown(false);
    debug::log("after_offline_controller end");
}

task<bool> after_offline_controller::ask_to_watch()
{
    bool wants_ad = false;
    begin_showing();
    m_available_ads.set(
        format_text(localization::localize("AVAILABLE_FOR_TODAY_X"), live::common().after_offline_ads_available));
    m_crystals_text.set(to_text(live::tunables().after_offline_crystals));

    bind_close_button();
    bind_click(m_ok_no_ads_button, [this] { close(); });
    bind_click(m_continue_button, [this] { close(); });
    // This handler alone sets wants_ad, so closing by the other buttons means no ad.
    bind_click(m_watch_button, [&] {
        wants_ad = true;
        close();
    });
    update();
    co_await open_and_wait();
    co_return wants_ad;
}

// One save holds both the credit and the cleared amount, so that no crash can have it doubled again.
routine after_offline_controller::settle_doubled_earnings()
{
    // Copied first, because clear_pending zeroes both fields.
    double const earned = live::world().pending_offline_energy;
    double const absence = live::world().pending_offline_duration;
    clear_pending();
    if (absence < static_cast<double>(live::tunables().get_even_more_to_show_s))
        co_return;

    // The offer multiplies the doubled amount, less what the player has already.
    auto const multiple = static_cast<double>(live::tunables().get_more_after_offline_mult);
    // With 100 earned and a multiple of 5, the arguments are 200 and 800, which add up to 5 times
    // the doubled 200.
    co_await m_get_more_after_offline_controller->show_and_wait(
        helpers::clamp_big_number(2 * earned), helpers::clamp_big_number((2 * multiple - 2) * earned));
}

void after_offline_controller::update()
{
    bool const has_pass = live::model().is_no_ads_pass_active();
    // When iap_only is off, just one of the three buttons shows: the pass one with a pass, the
    // watch one while uses are left, otherwise continue.
    bool const can_double = !has_pass && live::common().after_offline_ads_available > 0;
    bool const iap_only = live::tunables().iap_only;
    m_no_ads_energy_holder.set_active(has_pass);
    m_double_message_text.set_active(can_double);
    m_available_ads.set_active(can_double && !iap_only);
    m_watch_button.set_active(can_double && !iap_only);
    m_ok_no_ads_button.set_active(has_pass);
    m_continue_button.set_active(iap_only || (!has_pass && !can_double));

    bool const is_ad_ready = ads::instance().is_rewarded_ads_available();
    m_watch_button.set_interactable(is_ad_ready);
    m_watch_text.set(is_ad_ready ? "" : "Loading...");

    auto const& world = live::world();
    m_energy_offline->set_big_number(world.pending_offline_energy);
    m_energy_no_ads->set_big_number(helpers::clamp_big_number(2 * world.pending_offline_energy));
    // A negative duration shows as 0, and one too long for the integer is capped.
    auto const seconds = saturating_cast<std::int64_t>(std::max(world.pending_offline_duration, 0.0));
    m_time_offline.set(
        format_text(localization::localize("YOU_WERE_OFF_X"), helpers::seconds_to_formated_time(seconds)));
}

} // namespace velmora
