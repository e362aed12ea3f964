#pragma once

#include "engine/component.h"

namespace velmora {

// The tutorial's pointing hand. It takes no taps.
class hand : public engine::component {
public:
    static constexpr auto layout = "ui/hand";
    static inline engine::ref<hand> instance;

    explicit hand(engine::object root);

    // Points at that area of the stage. The fingertip rests just inside its edge and the hand lies outside, below it
    // where there is room and else beside it, so that the target's own text stays readable.
    void show(engine::rect target);
    void hide();

private:
    engine::routine deactivate_next_frame();
};

} // namespace velmora
