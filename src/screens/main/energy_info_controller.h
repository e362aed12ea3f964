#pragma once

#include "screens/meta/info_popup.h"

namespace velmora {

// Explains where energy comes from and what it buys.
class energy_info_controller : public info_popup {
public:
    static constexpr std::string_view layout = "screens/main/energy_info_controller";
    using info_popup::info_popup;
};

} // namespace velmora
