#pragma once

#include "screens/meta/boosts_for_crystals.h"
#include "ui/window_of_kind.h"

namespace velmora {

// The profit boost, for mind crystals.
class profit_boost_for_crystals_controller final
    : public window_of_kind<crystal_boost_popup, boosts_for_crystals::profit> {
public:
    using window_of_kind::window_of_kind;
};

} // namespace velmora
