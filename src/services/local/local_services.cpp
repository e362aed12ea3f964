/*
 * Wires the local services to one switchboard and one database, and installs them as the provider
 * once all members are built.
 */
#include "services/local/local_services.h"

#include "engine/device.h"
#include "services/local/screen_sheets.h"

namespace services {

local_services::local_services()
    : local_services(options())
{
}

local_services::local_services(options const& chosen)
    : m_database(chosen.folder)
    , m_device(m_database, chosen.device_id.empty() ? engine::device::id() : chosen.device_id,
          chosen.device_id.empty() ? engine::device::former_ids() : chosen.former_device_ids)
    , m_sheets(chosen.screens ? chosen.screens : std::make_shared<screen_sheets>())
    , m_remote_config(m_calls, m_device, chosen.folder.empty() ? "" : chosen.folder + "/remote_config.json",
          chosen.remote_overrides)
{
    install(this);
}

local_services::~local_services()
{
    // This runs before the members are destroyed, so the provider is withdrawn while its services
    // still exist.
    install(nullptr);
}

} // namespace services
