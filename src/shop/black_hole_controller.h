#pragma once
// STUB
#include "common/routine_runner.h"
#include "engine/component.h"
#include "engine/resources.h"

namespace velmora {

class black_hole_controller : public engine::component {
public:
    static constexpr std::string_view layout = "shop/black_hole_controller";
    using component::component;
    routine show_and_wait() { co_return; }
};

} // namespace velmora
