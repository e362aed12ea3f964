#pragma once

#include "ui/full_screen_animation.h"

namespace velmora {

// The clock races forwards while a time warp pays out.
class time_warp_animation final : public window_of_kind<full_screen_animation, full_screen_looks::time_warp> {
public:
    using window_of_kind::window_of_kind;
};

} // namespace velmora
