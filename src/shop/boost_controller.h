#pragma once

#include "screens/widgets/ad_boost_popup.h"

namespace velmora {

// The speed boost, for an ad.
class boost_controller final : public ad_boost_popup {
public:
    static constexpr std::string_view layout = "shop/boost_controller";
    using ad_boost_popup::ad_boost_popup;

    routine show();

private:
    status current_status() const override;
    void update() override;
    void on_ad_button();
};

} // namespace velmora
