#pragma once

#include "ui/full_screen_animation.h"
#include "ui/sounder2.h"

namespace velmora {

// Crystals are fused into a reality crystal.
class create_reality_crystals_animation : public full_screen_animation {
public:
    static constexpr std::string_view layout = "screens/main/create_reality_crystals_animation";

    explicit create_reality_crystals_animation(engine::object root)
        : full_screen_animation(std::move(root), sounder2::instance().m_warp)
    {
    }
};

} // namespace velmora
