/*
 * Adds only a layout path to the info popup, whose constructors and behaviour it inherits
 * unchanged.
 */
#pragma once

#include "screens/meta/info_popup.h"

namespace velmora {

// Explains accelerators.
class snail_accelerator_info_controller : public info_popup {
public:
    static constexpr std::string_view layout = "screens/meta/snail_accelerator_info_controller";
    using info_popup::info_popup;
};

} // namespace velmora
