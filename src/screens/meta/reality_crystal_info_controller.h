#pragma once

#include "screens/meta/crystal_info_popup.h"

namespace velmora {

// Explains reality crystals.
class reality_crystal_info_controller final : public window_of_kind<crystal_info_popup, crystal_infos::reality> {
public:
    using window_of_kind::window_of_kind;
};

} // namespace velmora
