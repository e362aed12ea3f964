#pragma once
// STUB
#include "common/routine_runner.h"
#include "engine/component.h"
#include "engine/resources.h"

namespace velmora {

class warps_controller : public engine::component {
public:
    static constexpr std::string_view layout = "screens/main/warps_controller";
    using component::component;
    routine show_and_wait() { co_return; }
};

} // namespace velmora
