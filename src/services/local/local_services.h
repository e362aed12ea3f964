#pragma once

#include "services/local/database.h"
#include "services/local/device_state.h"
#include "services/local/local_ads.h"
#include "services/local/local_analytics.h"
#include "services/local/local_attribution.h"
#include "services/local/local_authentication.h"
#include "services/local/local_backend.h"
#include "services/local/local_consent_form.h"
#include "services/local/local_documents.h"
#include "services/local/local_realtime.h"
#include "services/local/local_remote_config.h"
#include "services/local/local_sign_in.h"
#include "services/local/local_social_network.h"
#include "services/local/local_store.h"
#include "services/local/switchboard.h"
#include "services/services.h"

#include <memory>

namespace services {

// Every outside service on this machine, so that the whole game plays with no account and no network. It needs a
// running engine, and is what `services::get()` answers for as long as it lives.
class local_services : public provider {
public:
    struct options {
        // Holds services.sqlite and remote_config.json. Without a folder nothing outlives this object.
        std::string folder;
        local_remote_config::texts remote_overrides;
        // By default the engine's device, and sheets on the screen.
        std::string device_id;
        std::shared_ptr<sheets> screens;
        // What the device was called before, for a chosen device; the engine's device knows its own.
        std::vector<std::string> former_device_ids;
    };

    local_services();
    explicit local_services(options const& chosen);
    ~local_services() override;

    switchboard& calls() { return m_calls; }

    local_ads& ads() override { return m_ads; }
    local_analytics& analytics() override { return m_analytics; }
    local_attribution& attribution() override { return m_attribution; }
    local_authentication& auth() override { return m_auth; }
    local_backend& backend() override { return m_backend; }
    local_consent_form& consent() override { return m_consent; }
    local_documents& documents() override { return m_documents; }
    local_realtime& realtime() override { return m_realtime; }
    local_remote_config& remote_config() override { return m_remote_config; }
    local_sign_in& sign_in() override { return m_sign_in; }
    local_social_network& social() override { return m_social; }
    local_store& store() override { return m_store; }

private:
    switchboard m_calls;
    database m_database;
    device_state m_device;
    std::shared_ptr<sheets> m_sheets;

    local_backend m_backend{m_calls};
    local_sign_in m_sign_in{m_calls, *m_sheets};
    local_authentication m_auth{m_calls, m_database, m_device, m_sign_in};
    local_documents m_documents{m_calls, m_database, m_auth};
    local_realtime m_realtime{m_calls, m_database, m_auth};
    local_remote_config m_remote_config;
    local_analytics m_analytics{m_calls};
    local_attribution m_attribution{m_calls, m_device.device_id()};
    local_consent_form m_consent{m_calls, m_device};
    local_social_network m_social{m_calls};
    local_ads m_ads{m_calls, *m_sheets};
    local_store m_store{m_calls, m_database, *m_sheets, m_device.device_id()};
};

} // namespace services
