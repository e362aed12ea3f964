#pragma once
// STUB
#include "common/routine_runner.h"
#include "engine/component.h"
#include "engine/resources.h"

namespace velmora {

class equivalent_congrats : public engine::component {
public:
    static constexpr std::string_view layout = "screens/main/equivalent_congrats";
    using component::component;
    routine show_and_wait(std::string, engine::sprite) { co_return; }
};

} // namespace velmora
