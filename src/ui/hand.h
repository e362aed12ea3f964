#pragma once

#include "engine/component.h"

namespace velmora {

// The tutorial's pointing hand. It takes no taps.
class hand : public engine::component {
public:
    static constexpr auto layout = "ui/hand";
    static inline engine::ref<hand> instance;

    explicit hand(engine::object root);

    // Puts the fingertip on that point of the stage.
    void show(engine::point position);
    void hide();

private:
    engine::routine deactivate_next_frame();
};

} // namespace velmora
