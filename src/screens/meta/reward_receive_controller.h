#pragma once
// STUB
#include "common/routine_runner.h"
#include "engine/component.h"
#include "engine/resources.h"

namespace velmora {

class reward_receive_controller : public engine::component {
public:
    static constexpr std::string_view layout = "screens/meta/reward_receive_controller";
    using component::component;
    struct collection {
        int mind_crystals = 0;
        int quick_time_warps = 0;
        int time_warps_1d = 0;
        int time_warps_7d = 0;
        int time_warps_14d = 0;
        int permanent_multipler = 0;
        int power_crystals = 0;
        int reality_crystals = 0;
    };
    routine show_and_wait(collection, bool /*try_show_interstirial_after_close*/) { co_return; }
};

} // namespace velmora
