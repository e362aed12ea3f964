#pragma once
// STUB
#include "common/routine_runner.h"
#include "engine/resources.h"
#include "ui/base_controller.h"

namespace velmora {

class equivalent_congrats : public base_controller {
public:
    static constexpr std::string_view layout = "screens/main/equivalent_congrats";
    using base_controller::base_controller;
    routine show_and_wait(std::string, engine::sprite) { co_return; }
};

} // namespace velmora
