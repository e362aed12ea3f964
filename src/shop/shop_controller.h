#pragma once
// STUB
#include "common/routine_runner.h"
#include "engine/component.h"
#include "engine/resources.h"

namespace velmora {

class shop_controller : public engine::component {
public:
    static constexpr std::string_view layout = "shop/shop_controller";
    using component::component;
    routine show() { co_return; }
    routine hide() { co_return; }
    bool m_is_showen = false;
};

} // namespace velmora
