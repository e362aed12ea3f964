#pragma once

#include "screens/meta/crystal_info_popup.h"

namespace velmora {

// Explains power crystals.
class power_crystal_info_controller final : public window_of_kind<crystal_info_popup, crystal_infos::power> {
public:
    using window_of_kind::window_of_kind;
};

} // namespace velmora
