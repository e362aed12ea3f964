#pragma once

#include "services/local/sheets.h"

namespace services {

// Shows the local services' sheets above the whole game, which they keep from all taps meanwhile.
class screen_sheets : public sheets {
public:
    engine::future<bool> play_ad(ad_kind kind) override;
    void show_ad_status(bool rewarded_ready, bool interstitial_ready) override;
    engine::future<bool> confirm_purchase(std::string const& title, std::string const& price) override;
    void tell_purchase_failed() override;
    engine::future<std::optional<device_account>> choose_account(std::vector<device_account> accounts) override;
};

} // namespace services
