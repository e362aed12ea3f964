#pragma once

#include "screens/widgets/crystal_boost_popup.h"

namespace velmora {

// The profit boost, for mind crystals.
class profit_boost_for_crystals_controller final : public crystal_boost_popup {
public:
    static constexpr std::string_view layout = "screens/meta/profit_boost_for_crystals_controller";
    using crystal_boost_popup::crystal_boost_popup;

private:
    offer current_offer() const override;
    std::int64_t& free_time() const override;
    void extend_boost() override;
};

} // namespace velmora
