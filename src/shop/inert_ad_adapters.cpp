/*
 * Holds ad adapters that load no ads: they log, report events and count time. The standby adapter
 * obeys its configuration, and one of the idle adapters keeps a single instance across scenes.
 */
#include "shop/inert_ad_adapters.h"

#include "app/analytics.h"
#include "common/debug.h"
#include "engine/clock.h"
#include "engine/device.h"
#include "engine/scene.h"
#include "model/live.h"
#include "services/settings.h"

namespace velmora {

namespace {

// The package name of the Google Play Store app, which Android reports as the installer of apps
// from there.
constexpr char official_store[] = "com.android.vending";

} // namespace

standby_rewarded_ads::standby_rewarded_ads(engine::object root, ads::configuration adapters)
    : inert_ad_adapter(std::move(root))
    , rewarded_ad_id(services::settings().standby_ad_unit_id)
    , test_rewarded_ad_id(services::settings().standby_test_ad_unit_id)
    , m_configuration(adapters)
{
}

void standby_rewarded_ads::load_video_rewarded_ad() const
{
    debug::warning("The standby ad network has nothing to load");
}

void standby_rewarded_ads::on_start()
{
    // Any one of these conditions ends the start early, so the installer is checked only when the
    // standby network is switched on.
    if (!m_configuration.enabled || !m_configuration.use_standby_rewarded_ads || live::tunables().iap_only)
        return;
    debug::warning("The standby ad network is switched on but not connected");
    if (engine::device::installer_name() != official_store)
        analytics::log_event("invalid_store");
}

void standby_rewarded_ads::on_frame()
{
    // The count stands still while the standby ads are switched off.
    if (m_configuration.use_standby_rewarded_ads)
        m_time_without_ads += static_cast<float>(engine::time::delta());
}

void idle_ads_adapter_a::load() const
{
    debug::error(std::string(network_name) + " has nothing to load");
}

void idle_ads_adapter_b::HandleLog(std::string const& text)
{
    debug::add_log(text);
}

void idle_ads_adapter_b::on_create()
{
    // A later copy removes itself and returns before the assignment, so the first one stays the
    // shared instance.
    if (instance) {
        destroy();
        return;
    }
    instance = this;
    engine::keep_across_scenes(root());
}

void idle_ads_adapter_b::on_start()
{
    analytics::log_event(std::string(network_name) + "_start_initialize");
}

void spare_video_ads::on_frame()
{
    m_time_without_ads += static_cast<float>(engine::time::delta());
}

} // namespace velmora
