#pragma once

#include "common/fields.h"

#include <cstdint>
#include <string>

namespace velmora {

// Developer switches, diagnostics and experiments.
struct development_tunables {
    std::string developer_ids;
    bool show_log = false;
    std::string experiment_name;
    std::string experiment_group;
    bool new_start_lifetime_ab_start = false;
    bool shop_experiment_0 = false;
    bool special_offer_test = false;
    bool iap_only_test_started = false;
    bool developer_build = false;

    // Served by remote configuration, but without effect in this build.
    std::int64_t developer_test_ads_value = 0;
    bool notification_test = false;
    bool gsi_test_0 = false;
    bool gsi_test_1 = false;
    std::int64_t applovin_test = 0;
    std::int64_t test_value = 0;

    RECORD_FIELDS(developer_ids, developer_test_ads_value, notification_test, show_log, gsi_test_0, gsi_test_1,
        applovin_test, test_value, experiment_name, experiment_group, new_start_lifetime_ab_start, shop_experiment_0,
        special_offer_test, iap_only_test_started, developer_build)

    // Built in: remote configuration cannot change these.
    bool service_works = false;
};

} // namespace velmora
