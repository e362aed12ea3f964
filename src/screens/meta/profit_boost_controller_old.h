#pragma once
// STUB
#include "common/routine_runner.h"
#include "engine/component.h"
#include "engine/resources.h"

namespace velmora {

class profit_boost_controller_old : public engine::component {
public:
    static constexpr std::string_view layout = "screens/meta/profit_boost_controller_old";
    using component::component;
    routine show() { co_return; }
};

} // namespace velmora
