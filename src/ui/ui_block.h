#pragma once

#include "ui/base_controller.h"

namespace velmora {

// An invisible cover that takes all input while it is shown.
class ui_block : public base_controller {
public:
    static constexpr auto layout = "ui/ui_block";

    explicit ui_block(engine::object root)
        : base_controller(std::move(root))
    {
        hide();
    }

    void show()
    {
        set_active(true);
        bring_to_front();
    }
    void hide() { set_active(false); }
    bool is_shown() const { return is_active(); }
};

// The same cover with a spinner on it.
class loading_indicator : public ui_block {
public:
    static constexpr auto layout = "ui/loading_indicator";
    using ui_block::ui_block;
};

// The same cover, for a scene to put its opening pictures on.
using intro_video_controller = ui_block;

} // namespace velmora
