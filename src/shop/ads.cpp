/*
 * Chooses among the ad adapters by configuration and live tunables. A request to watch starts a
 * routine for each configured adapter, and the caller either leaves them running or awaits them
 * for the outcome. The availability and playing queries instead ask a single configured adapter,
 * each in its own order of preference.
 */
#include "shop/ads.h"

#include "app/application.h"
#include "common/debug.h"
#include "model/live.h"
#include "shop/inert_ad_adapters.h"
#include "shop/mediation_ads.h"

namespace velmora {

namespace {

constexpr std::int64_t recent_seconds = 3;

// An adapter that no scene has made has no ad, ready or playing.
template <typename Adapter>
bool has_ad_ready()
{
    return Adapter::instance && Adapter::instance->is_reward_available();
}

template <typename Adapter>
bool has_ad_playing()
{
    return Adapter::instance && Adapter::instance->m_ad_is_on;
}

} // namespace

ads& ads::instance()
{
    return engine::process_wide<ads>();
}

// Interstitials are off here, so update_per_second is not started.
ads::ads()
    : ads(configuration::defaults(), false)
{
}

ads::ads(configuration adapters, bool enable_interstitials)
    : m_configuration(adapters)
    , m_enable_interstitials(enable_interstitials)
{
    if (m_enable_interstitials)
        routine_runner::execute(update_per_second());
}

void ads::initialize() const
{
    debug::error("ads initialized");
}

void ads::on_appplication_pause(bool pause_status)
{
    m_app_focused = !pause_status;
    // This adapter may not exist yet, hence the null check.
    if (m_configuration.use_idle_ads_adapter_b && idle_ads_adapter_b::instance)
        idle_ads_adapter_b::instance->on_appplication_pause(pause_status);
    if (m_configuration.use_mediation_ads)
        mediation_ads::instance().on_appplication_pause(pause_status);
}

bool ads::is_rewarded_ads_available(bool /*force_real_check*/) const
{
    if (!m_valid_store || !enabled())
        return false;

    // Once the loading period has passed, this tunable reports an ad without asking any adapter,
    // so a true answer does not prove that one is loaded.
    auto const& tunables = live::tunables();
    if (tunables.always_available_ads
        && application::instance().m_seconds_since_start > static_cast<float>(tunables.seconds_to_wait_ads_after_load))
        return true;

    // The first configured adapter decides alone: when mediation is in use and has no ad, the
    // others are not asked.
    if (m_configuration.use_mediation_ads)
        return mediation_ads::instance().is_reward_available();
    if (m_configuration.use_idle_ads_adapter_b)
        return has_ad_ready<idle_ads_adapter_b>();
    return m_configuration.use_standby_rewarded_ads && has_ad_ready<standby_rewarded_ads>();
}

void ads::watch_rewarded(result_action const& on_watched, int /*type*/)
{
    start_rewarded_flows(on_watched);
}

task<bool> ads::watch_rewarded_and_wait(result_action on_watched)
{
    bool result = false;
    // The callback writes to this coroutine's locals, so it is guarded by an owner that ends
    // together with them.
    engine::owner const caller;
    auto const flows = start_rewarded_flows(caller.guard([&](bool rewarded) {
        result = rewarded;
        if (on_watched)
            on_watched(rewarded);
    }));
    // The result is complete only after every flow has ended. It stays false when no adapter is
    // configured or none reports back, and the last report wins if there are several.
    for (auto const& flow : flows)
        co_await flow;
    co_return result;
}

std::vector<routine_handle> ads::start_rewarded_flows(result_action const& on_watched)
{
    // Under this tunable a ready adapter A replaces the configured adapters; without a ready ad
    // the request falls through to them.
    if (live::tunables().fan_test && has_ad_ready<idle_ads_adapter_a>())
        return {routine_runner::execute(adapter_a_watch_rewarded_impl(on_watched))};

    std::vector<routine> flows;
    if (m_configuration.use_mediation_ads)
        flows.push_back(mediation_watch_rewarded_impl(on_watched));
    if (m_configuration.use_idle_ads_adapter_b)
        flows.push_back(adapter_b_watch_rewarded_impl(on_watched));
    if (m_configuration.use_standby_rewarded_ads)
        flows.push_back(standby_watch_rewarded_impl(on_watched));
    // The list may be empty, in which case on_watched is not called from here.
    return routine_runner::execute(std::move(flows));
}

bool ads::is_watching() const
{
    // The tunable can only add a true answer; otherwise the configured adapters are still checked.
    // The order, standby first and mediation last, is the reverse of the one for availability.
    if (live::tunables().fan_test && (has_ad_playing<idle_ads_adapter_a>() || m_is_watching))
        return true;
    if (m_configuration.use_standby_rewarded_ads)
        return has_ad_playing<standby_rewarded_ads>() || m_is_watching;
    if (m_configuration.use_idle_ads_adapter_b)
        return has_ad_playing<idle_ads_adapter_b>() || m_is_watching;
    return m_configuration.use_mediation_ads && (mediation_ads::instance().m_ad_is_on || m_is_watching);
}

bool ads::is_ad_watched_recently() const
{
    // The comparison is strict: for an ad watched at second 100 this holds at 102 and no longer at
    // 103.
    return live::now() - m_last_time_ad_watched < recent_seconds;
}

} // namespace velmora
