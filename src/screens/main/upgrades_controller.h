#pragma once
// STUB
#include "common/routine_runner.h"
#include "engine/component.h"
#include "engine/resources.h"

namespace velmora {

class upgrades_controller : public engine::component {
public:
    static constexpr std::string_view layout = "screens/main/upgrades_controller";
    using component::component;
    routine show() { co_return; }
    routine hide() { co_return; }
};

} // namespace velmora
