#pragma once
// STUB
#include "common/routine_runner.h"
#include "engine/component.h"
#include "engine/resources.h"

namespace velmora {

class after_offline_controller : public engine::component {
public:
    static constexpr std::string_view layout = "shop/after_offline_controller";
    using component::component;
    routine show_and_wait() { co_return; }
    bool m_processing_offline_earnings = false;
};

} // namespace velmora
