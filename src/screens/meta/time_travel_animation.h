#pragma once

#include "ui/full_screen_animation.h"
#include "ui/sounder2.h"

namespace velmora {

// The clock runs backwards and the universe starts anew.
class time_travel_animation : public full_screen_animation {
public:
    static constexpr std::string_view layout = "screens/meta/time_travel_animation";

    explicit time_travel_animation(engine::object root)
        : full_screen_animation(std::move(root), sounder2::instance().m_time_travel)
    {
    }
};

} // namespace velmora
