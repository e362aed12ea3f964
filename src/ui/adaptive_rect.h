#pragma once

#include "engine/component.h"

namespace velmora {

// Keeps a SafeArea inside the part of the screen that no notch or system bar covers.
class adaptive_rect : public engine::component {
public:
    using component::component;

private:
    void on_enable() override { on_frame(); }
    void on_frame() override;
};

} // namespace velmora
