#pragma once

#include "screens/widgets/ad_boost_popup.h"

namespace velmora {

// The profit boost, for an ad or for mind crystals.
class profit_boost_controller_old final : public ad_boost_popup {
public:
    static constexpr std::string_view layout = "screens/meta/profit_boost_controller_old";
    using ad_boost_popup::ad_boost_popup;

    routine show();

private:
    status current_status() const override;
    void update() override;
    routine buy();

    engine::button m_ok_button = child("m_ok_button");
    engine::button m_use_crystals_button = child("m_use_crystals_button");
    engine::text m_crystals_value = child("m_crystals_value");
};

} // namespace velmora
