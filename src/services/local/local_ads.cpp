/*
 * Runs the life of an ad from load to hidden, and reports each step to the listener of its kind. A
 * load fills the slot of that kind, a show empties it, and the ad's details then travel by copy
 * through the callbacks, so a later load cannot change what is reported of the ad on screen.
 */
#include "services/local/local_ads.h"

#include "services/local/sheets.h"
#include "services/local/switchboard.h"

#include <fmt/format.h>

namespace services {

namespace {

using needs = switchboard::needs;

std::string format_name(ad_kind kind)
{
    return kind == ad_kind::rewarded ? "rewarded" : "interstitial";
}

} // namespace

void local_ads::set_user_consent(bool consent)
{
    m_calls.record({"ads.set_user_consent", fmt::to_string(consent)});
}

void local_ads::initialize(std::string const& /*sdk_key*/, std::function<void()> on_ready)
{
    m_calls.dispatch({"ads.initialize"}, needs::nothing, [on_ready = std::move(on_ready)](auto const& problem) {
        if (!problem)
            on_ready();
    });
}

void local_ads::load(ad_kind kind, std::string const& ad_unit_id)
{
    // Revenue and network name are read when the load is asked for, so a change made while it is
    // pending counts only for the next one.
    ad_info const ad{.ad_unit_id = ad_unit_id,
        .ad_format = format_name(kind),
        .network_name = m_network_name,
        .network_placement = "local_" + format_name(kind),
        .creative_id = "countdown_card",
        .revenue_usd = m_revenue_usd};
    m_calls.dispatch({"ads.load", format_name(kind)}, needs::network, [=, this](auto const& problem) {
        // A failed load leaves the slot alone: an ad that was loaded earlier stays ready.
        if (problem)
            return report(kind, ad_event::load_failed, ad, problem->message);
        m_slots[kind].ad = ad;
        m_slots[kind].loaded = true;
        report(kind, ad_event::loaded, ad);
    });
}

bool local_ads::is_ready(ad_kind kind) const
{
    // A lookup with [] would add a slot, which a const method cannot do; a kind never touched is
    // simply not ready.
    auto const found = m_slots.find(kind);
    return found != m_slots.end() && found->second.loaded;
}

void local_ads::show(ad_kind kind)
{
    // The ad is spent by the call itself, even if the showing then fails. Of two shows after one
    // load, the second finds false here and ends in display_failed.
    bool const was_loaded = std::exchange(m_slots[kind].loaded, false);
    auto const ad = m_slots[kind].ad;
    m_calls.dispatch({"ads.show", format_name(kind)}, needs::nothing, [=, this](auto const& problem) {
        if (problem)
            report(kind, ad_event::display_failed, ad, problem->message);
        else if (!was_loaded || m_on_screen)
            report(kind, ad_event::display_failed, ad, "No ad is ready.");
        else
            display(kind, ad);
    });
}

void local_ads::show_debugger()
{
    m_sheets.show_ad_status(is_ready(ad_kind::rewarded), is_ready(ad_kind::interstitial));
}

void local_ads::display(ad_kind kind, ad_info const& ad)
{
    auto const ended = m_sheets.play_ad(kind);
    // Set before the reports, so that a listener that asks for another ad meanwhile is refused.
    m_on_screen = true;
    report(kind, ad_event::displayed, ad);
    report(kind, ad_event::revenue_paid, ad);
    ended.then(guard([=, this](bool watched) { finish(kind, ad, watched); }));
}

// The game carries on at the reward, so that must not come while the card is still up.
void local_ads::finish(ad_kind kind, ad_info const& ad, bool watched)
{
    m_on_screen = false;
    if (watched && kind == ad_kind::rewarded) {
        m_calls.dispatch({"ads.reward"}, needs::nothing, [=, this](auto const& problem) {
            if (!problem)
                report(kind, ad_event::reward_received, ad);
        });
    }
    // Queued after the reward request, so that an undelayed reward is reported first. An
    // interstitial, or a card not watched to the end, gets this report alone.
    engine::post(guard([=, this] { report(kind, ad_event::hidden, ad); }));
}

void local_ads::report(ad_kind kind, ad_event event, ad_info ad, std::string error)
{
    ad.error = std::move(error);
    // The listener is copied, so it may replace itself through set_listener while it runs. Without
    // a listener the event is dropped.
    if (auto const on_event = m_slots[kind].on_event)
        engine::contain_faults([&] { on_event(event, ad); });
}

} // namespace services
