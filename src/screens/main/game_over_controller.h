#pragma once
// STUB
#include "common/routine_runner.h"
#include "engine/component.h"
#include "engine/resources.h"

namespace velmora {

class game_over_controller : public engine::component {
public:
    static constexpr std::string_view layout = "screens/main/game_over_controller";
    using component::component;
    routine show_and_wait() { co_return; }
};

} // namespace velmora
