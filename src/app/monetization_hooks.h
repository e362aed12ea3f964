#pragma once

#include "model/hooks.h"

namespace velmora {

// What start-up and the main object need of the ads service, the store and the shop, which lie in a higher layer.
class monetization_hooks : public hook<monetization_hooks> {
public:
    // Returns at once. Attribution starts when the mediation reports that it is ready.
    virtual void start_ad_mediation(bool /*reset_previous_consent*/) {}
    virtual void on_appplication_pause(bool /*paused*/) {}
    virtual void start_purchaser() {}
    // May be called before there is a model.
    virtual void apply_no_ads_pass() {}
};

} // namespace velmora
