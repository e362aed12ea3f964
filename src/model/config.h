#pragma once

#include "model/tunables/ad_tunables.h"
#include "model/tunables/balance_tunables.h"
#include "model/tunables/boost_tunables.h"
#include "model/tunables/development_tunables.h"
#include "model/tunables/offer_tunables.h"
#include "model/tunables/reporting_tunables.h"
#include "model/tunables/service_tunables.h"
#include "model/tunables/shop_tunables.h"
#include "services/remote_configuration.h"

namespace velmora {

// Every tunable of the game, with its built-in value; addresses, ids and tokens come from the deployment settings.
// A tunable in its group's field list is also a key of remote configuration, under the same name.
class config : public development_tunables,
               public service_tunables,
               public reporting_tunables,
               public ad_tunables,
               public boost_tunables,
               public offer_tunables,
               public balance_tunables,
               public shop_tunables {
public:
    config();

    // Adds every remote key with its built-in value, for remote configuration to fall back on.
    void add_defaults(services::remote_values& defaults);

    // Reads every remote key into its field.
    void initialize(const services::remote_configuration& remote);

    bool is_initialized() const { return m_initialized; }
    double get_num_premium_pass_periods() const;

private:
    template <typename Visitor>
    void fields(Visitor&& visit);

    bool m_initialized = false;
};

} // namespace velmora
