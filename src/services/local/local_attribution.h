#pragma once

#include "services/attribution.h"

namespace services {

class switchboard;

// Records attribution reports in memory, and finds every install to be organic.
class local_attribution : public attribution {
public:
    local_attribution(switchboard& calls, std::string device_id);

    void start(attribution_config config) override;
    std::optional<attribution_record> current_record() const override;

    void add_session_parameter(std::string const& name, std::string const& value) override;
    void track_event(attribution_event const& event) override;
    void track_ad_revenue(ad_revenue const& revenue) override;
    void track_third_party_sharing(third_party_sharing const& sharing) override;

    // What the install is attributed to once the service has started.
    void set_record(attribution_record record) { m_record = std::move(record); }

private:
    switchboard& m_calls;
    attribution_record m_record;
    bool m_attributed = false;
};

} // namespace services
