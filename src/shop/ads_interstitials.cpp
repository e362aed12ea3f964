/*
 * Decides when an interstitial is due and shows it. Set-up waits for the attribution, stores
 * whether the player's source is listed, and starts the cooldown, which a loop counts down once a
 * second. A window that awaits offer_interstitial gets an ad if the switches, the player, the
 * cooldown and the adapter all allow it, and otherwise just a frame's wait. The ad itself runs as
 * a coroutine that sleeps until an adapter event sets a flag.
 */
#include "shop/ads.h"

#include "app/analytics.h"
#include "app/application.h"
#include "app/mmp.h"
#include "common/debug.h"
#include "model/live.h"
#include "model/logic.h"
#include "services/settings.h"
#include "shop/ad_showing.h"
#include "shop/mediation_ads.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr int event_name_limit = 10;

bool contains(std::string const& text, std::string const& part)
{
    return text.find(part) != std::string::npos;
}

// Only players who came through one of the listed campaigns see interstitials.
bool is_listed_source(std::string const& network, std::string const& campaign)
{
    // Both parts must match within one source, as substrings and with case counted. An empty list
    // admits nobody.
    return std::ranges::any_of(live::tunables().interstitials_attribution_filter.sources,
        [&](auto const& source) { return contains(network, source.network) && contains(campaign, source.campaign); });
}

} // namespace

routine ads::offer_interstitial()
{
    return instance().watch_interstitial_if_needed_and_wait(mmp::on_interstitial_ad_watched);
}

bool ads::are_interstitials_switched_on() const
{
    return m_enable_interstitials && live::tunables().use_interstitial_ads;
}

routine ads::update_per_second()
{
    while (true) {
        // The initial float maximum is too large for a step of 1 to change it, so the cooldown
        // cannot pass before the first reset. After a reset to 60 it takes 60 steps to reach 0,
        // and then runs on below it.
        m_inter_ads_cooldown -= 1;
        co_await wait_seconds(1);
    }
}

void ads::initialize_interstitial_ads_and_reset_cooldown(bool first_open)
{
    debug::error("ads.initialize_interstitial_ads_and_reset_cooldown called");
    if (are_interstitials_switched_on() && !m_inter_ads_initialized)
        routine_runner::execute(set_up_interstitials(first_open));
}

routine ads::set_up_interstitials(bool first_open)
{
    // There is no time limit: without an attribution the set-up stays here and interstitials
    // remain off.
    co_await wait_until([] { return mmp::is_initialized() && mmp::get_attribution(); });
    auto const network = mmp::get_network_name();
    auto const campaign = mmp::get_campaign_name();
    if (contains(network, services::settings().attribution_source_network))
        mmp::log_mmp_data_to_db();
    mmp::send_debug_analytics_events();
    debug::log("current_network: " + network);
    debug::log("current_campaign: " + campaign);

    m_is_attribution_allows_initerstitial_ads = is_listed_source(network, campaign);
    if (m_is_attribution_allows_initerstitial_ads && live::tunables().log_mmp_debug_data) {
        analytics::log_event("contains_cmpgn_" + mmp::fix_string_2(campaign, event_name_limit));
        analytics::log_event("contains_ntwrk_" + mmp::fix_string_2(network, event_name_limit));
    }
    // Set for unlisted players too, so that a later call does not repeat the set-up.
    m_inter_ads_initialized = true;
    reset_interstitial_ads_cooldown(first_open);
}

void ads::reset_interstitial_ads_cooldown(bool first_open)
{
    if (!are_interstitials_switched_on())
        return;
    auto const& tunables = live::tunables();
    m_inter_ads_cooldown = static_cast<float>(
        first_open ? tunables.interstitials_ad_initial_cooldown_s : tunables.interstitials_ad_cooldown_s);
    debug::error("ads.reset_interstitial_ads_cooldown: " + to_text(m_inter_ads_cooldown));
}

bool ads::is_interstitials_can_be_shown_to_the_user() const
{
    auto const& model = application::instance().logic;
    // The model is tested for null before it is asked about the pass. A single entry in purchases
    // is enough to keep interstitials away.
    return are_interstitials_switched_on() && model && !model->is_no_ads_pass_active() && m_inter_ads_initialized
        && m_is_attribution_allows_initerstitial_ads && live::common().purchases.empty();
}

bool ads::is_interstitial_ads_available(bool /*force_real_check*/) const
{
    return are_interstitials_switched_on() && m_valid_store && m_inter_ads_initialized
        && mediation_ads::instance().is_interstitial_available();
}

routine ads::watch_interstitial_if_needed_and_wait(action on_ad_started)
{
    if (is_interstitials_can_be_shown_to_the_user() && is_interstitial_ads_cooldown_passed()
        && is_interstitial_ads_available()) {
        on_ad_started();
        co_await watch_interstitial([] {});
        reset_interstitial_ads_cooldown(false);
    }
    co_await next_frame();
}

routine_handle ads::watch_interstitial(action on_watched)
{
    if (!are_interstitials_switched_on())
        return {};
    return routine_runner::execute(mediation_watch_interstitial_impl(std::move(on_watched)));
}

routine ads::mediation_watch_interstitial_impl(action on_watched)
{
    auto& adapter = mediation_ads::instance();
    if (!adapter.is_interstitial_available()) {
        // The action runs even with no ad, so that a caller waiting for it can go on.
        on_watched();
        co_return;
    }

    auto const watching = engine::hold_flag(m_is_watching);
    ad_showing showing;
    mediation_ads::log_event("_interstitial_start");
    showing.mute();
    // Both handlers are in place before the ad is shown, as either event ends the wait below.
    adapter.on_video_hidden.subscribe(showing.bindings, [&showing] { showing.hidden = true; });
    adapter.on_video_failed.subscribe(showing.bindings, [&showing] { showing.failed = true; });
    showing.keep_screen_awake();
    adapter.show_interstitial();
    debug::error("inter ADS step 0");
    co_await wait_until([&showing] { return showing.hidden || showing.failed; });
    debug::error("inter ADS step 1");
    debug::error("inter ADS step 2");
    // Awaited here, so the time of the last ad is already set when the action runs.
    co_await last_time_watched_impl();
    debug::error("inter ADS step 3 final");

    on_watched();
    mediation_ads::log_event("_interstitial_end");
    debug::error("inter ad wached");
}

} // namespace velmora
