#pragma once

#include "engine/component.h"

namespace velmora {

// Covers a universe switch until the next game scene is ready.
class loading_screen : public engine::component {
public:
    static constexpr char layout[] = "app/loading_screen";
    static inline engine::ref<loading_screen> instance;

    using component::component;

    static engine::routine load_game();
    // Does nothing when there is no such screen.
    static void hide();

private:
    void on_create() override { instance = this; }
};

} // namespace velmora
