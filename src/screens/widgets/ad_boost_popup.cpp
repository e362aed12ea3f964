/*
 * Runs the shared part of the ad-driven boost popups. A derived class supplies the current status
 * and the text keys, and this code turns them into labels and plays the ad. The added time is
 * announced only if the boost's end really moved. Closing cancels the ad bindings first and offers
 * an interstitial last.
 */
#include "screens/widgets/ad_boost_popup.h"

#include "app/shop_access.h"
#include "common/localization.h"
#include "common/text_format.h"
#include "model/live.h"
#include "model/logic.h"
#include "screens/widgets/countdown.h"
#include "ui/common_congrats.h"

namespace velmora {

using localization::localize;

routine ad_boost_popup::hide()
{
    m_ad_subscriptions.cancel();
    co_await disappear();
    co_await shop_access::get().offer_interstitial();
}

void ad_boost_popup::prepare()
{
    begin_showing();
    m_ad_subscriptions.cancel();
    // Fills in the texts at once instead of leaving them stale until the next frame.
    update();
}

void ad_boost_popup::show_status(text_keys const& keys)
{
    auto const boost = current_status();
    bool const has_pass = live::model().is_no_ads_pass_active();
    auto const multiplier = "x" + to_text(boost.multiplier);
    auto const duration = to_text(boost.hours) + localize("SHORT_HOUR");

    if (boost.is_running) {
        // This text takes the duration alone, while the one for an idle boost takes the multiplier
        // first and then the duration. The keys are not interchangeable.
        m_desc.set(format_text(localize(has_pass ? "USE_BOOST_LABLE_X" : "BOOST_LABLE_X_1"), duration));
        m_timer.set(format_text(localize("BOOST_TIME_REMAINING_X"), time_until(boost.end_time, 3)));
    } else {
        m_desc.set(format_text(localize(has_pass ? "USE_BOOST_LABLE_X_0" : keys.offer), multiplier, duration));
        m_timer.set(localize("NO_BOOST"));
    }
    m_timer.set_bool("running", boost.is_running);
    m_desc2.set(format_text(localize(boost.is_running ? keys.effect_running : keys.effect_offered), multiplier));
    m_num_remain_text.set(
        format_text(localize(has_pass ? "USES_AVAILABLE_FOR_TODAY_X" : "AD_AVAILABLE_FOR_TODAY_X"), boost.uses_left));
    // The pass is tested first, so its holder gets "OK" even while a boost runs. Without it, a
    // running boost gives "WATCH_MORE" and an idle one "WATCH".
    m_button_text.set(localize(has_pass ? "OK" : boost.is_running ? "WATCH_MORE" : "WATCH"));

    m_show_ad_button.set_bool("playsAd", !has_pass);
    m_desc.set_active(!has_pass);
    m_num_remain_text.set_active(!has_pass);
}

void ad_boost_popup::watch_ad_for(std::string event, action extend_boost)
{
    watch_ad(m_ad_subscriptions, std::move(event), [this, extend_boost = std::move(extend_boost)] {
        // The model refuses once the day's uses are spent.
        auto const earlier_end = current_status().end_time;
        extend_boost();
        // The status is read afresh after the call. An end time equal to the earlier one means
        // that nothing was added, so no message appears.
        if (current_status().end_time != earlier_end)
            announce_time_added();
    });
}

void ad_boost_popup::announce_time_added()
{
    routine_runner::execute(common_congrats::show_shared(localize("BOOST_TIME_ADDED")));
}

} // namespace velmora
