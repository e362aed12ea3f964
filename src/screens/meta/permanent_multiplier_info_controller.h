#pragma once
// STUB
#include "common/routine_runner.h"
#include "engine/component.h"
#include "engine/resources.h"

namespace velmora {

class permanent_multiplier_info_controller : public engine::component {
public:
    static constexpr std::string_view layout = "screens/meta/permanent_multiplier_info_controller";
    using component::component;
    routine show_and_wait(bool /*show_shop_button*/) { co_return; }
};

} // namespace velmora
