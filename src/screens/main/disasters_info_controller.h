#pragma once
// STUB
#include "common/routine_runner.h"
#include "engine/component.h"
#include "engine/resources.h"

namespace velmora {

class disasters_info_controller : public engine::component {
public:
    static constexpr std::string_view layout = "screens/main/disasters_info_controller";
    using component::component;
    routine show() { co_return; }
};

} // namespace velmora
