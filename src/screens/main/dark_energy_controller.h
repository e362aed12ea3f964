#pragma once
// STUB
#include "common/routine_runner.h"
#include "engine/component.h"
#include "engine/resources.h"

namespace velmora {

class dark_energy_controller : public engine::component {
public:
    static constexpr std::string_view layout = "screens/main/dark_energy_controller";
    using component::component;
    routine show() { co_return; }
    routine hide() { co_return; }
};

} // namespace velmora
