#pragma once

#include "ui/full_screen_animation.h"
#include "ui/sounder2.h"

namespace velmora {

// The clock races forwards while a time warp pays out.
class time_warp_animation : public full_screen_animation {
public:
    static constexpr std::string_view layout = "screens/meta/time_warp_animation";

    explicit time_warp_animation(engine::object root)
        : full_screen_animation(std::move(root), sounder2::instance().m_warp)
    {
    }
};

} // namespace velmora
