#pragma once
// STUB
#include "common/routine_runner.h"
#include "engine/component.h"
#include "engine/resources.h"

namespace velmora {

class free_reward_controller : public engine::component {
public:
    static constexpr std::string_view layout = "shop/free_reward_controller";
    using component::component;
    routine show_and_wait(int) { co_return; }
};

} // namespace velmora
